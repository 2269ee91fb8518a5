# Two builds of one commit in different folders give the same binaries: the paths compiled
# into them (debug information, from which the linker's build id is computed) are written
# relative, the source tree as "." and the build tree as "build" (the second map wins for the
# build tree inside the source tree). dpkg-buildflags maps the source tree the same way.
# The rest of what makes the package reproducible: SOURCE_DATE_EPOCH for cpack
# (cmake/OrmisPackageTime.cmake.in), rcc's timeless format for the translation
# (src/app/CMakeLists.txt), gzip -n for the man pages (cmake/OrmisInstall.cmake).
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=." "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
