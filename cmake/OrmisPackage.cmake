# The Debian package, made by CPack from the install rules:
#   cmake --build build --target package        or   cd build && cpack -G DEB
# gives build/ormis_<version>_<arch>.deb. Its library dependencies are computed from the
# binaries by dpkg-shlibdeps (the X11 platform plugin comes with libqt6gui6).
# Every time stamp in it is SOURCE_DATE_EPOCH, by default the last commit's time
# (cmake/OrmisPackageTime.cmake), so two builds of one commit give the same bytes.

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "ormis")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "Ormis maintainers <${ORMIS_CONTACT_EMAIL}>")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
# Debug information stays in the build; the package gets the stripped binaries.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "electronics")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ORMIS_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window is drawn for the metric-compatible faces of Times New Roman and MS Sans Serif's
# successors; without them a minimal system cuts its texts. shlibdeps adds the libraries.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-liberation")
# Under a Wayland session Qt takes the Wayland plugin when it is there (else XWayland); the
# toolkit's own words (message-box buttons, the context menu) in Russian come from the
# translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Soviet TO-92 transistor colour-code reader")
# The synopsis above, then this as the extended description (CPack indents it).
set(CPACK_PACKAGE_DESCRIPTION "Soviet transistors in the KT-26 (TO-92) plastic package carry coloured dots
instead of a printed name. Ormis draws the package; pick the colour of each
dot and it shows the transistor's name, the date of manufacture and six
electrical parameters from its bundled database.

The window speaks Russian or English; ormis --name prints the colours and
parameters of a name such as kt3107b without a window. ormis-transdb builds,
dumps and checks a database of one's own.")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(ORMIS_PACKAGE_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/OrmisPackageTime.cmake.in" "${PROJECT_BINARY_DIR}/OrmisPackageTime.cmake" @ONLY)
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_BINARY_DIR}/OrmisPackageTime.cmake")

include(CPack)
