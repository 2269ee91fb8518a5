# The Debian package, made by CPack from the install rules:
#   cmake --build build --target package        or   cd build && cpack -G DEB
# gives build/ormis_<version>_<arch>.deb. Its dependencies are computed from the binary
# by dpkg-shlibdeps (the X11 platform plugin comes with libqt6gui6).

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "ormis")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "Ormis maintainers <maintainers@users.noreply.c-seed-532b2992.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
# Debug information stays in the build; the package gets the stripped binary.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "electronics")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The toolkit's own words (message-box buttons, the context menu) in Russian come from here.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Soviet TO-92 transistor colour-code reader")
# The synopsis above, then this as the extended description (CPack indents it).
set(CPACK_PACKAGE_DESCRIPTION "Soviet transistors in the KT-26 (TO-92) plastic package carry coloured dots
instead of a printed name. Ormis draws the package; pick the colour of each
dot and it shows the transistor's name, the date of manufacture and six
electrical parameters from its bundled database.

The window speaks Russian or English; ormis --name prints the colours and
parameters of a name such as kt3107b without a window.")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
