# Installs the tool as a desktop program:
#   bin/ormis
#   share/ormis/trans.mdb                           found from bin/ as ../share/ormis
#   share/applications/ormis.desktop
#   share/icons/hicolor/scalable/apps/ormis.svg
#   share/metainfo/<id>.metainfo.xml                what software centres list
#   share/man/man1/ormis.1.gz, share/man/ru/man1/ormis.1.gz
#   share/doc/ormis/copyright, share/doc/ormis/changelog.gz
# The desktop entry is written at install time, so it names the prefix actually installed
# to (cmake --install BUILD --prefix DIR), without DESTDIR, which only stages the files.

set(ORMIS_INSTALL_DATA_DIR "${CMAKE_INSTALL_DATADIR}/ormis")
set(ORMIS_PACKAGE_SOURCES "${PROJECT_SOURCE_DIR}/data/package")
set(ORMIS_PACKAGE_STAGE "${PROJECT_BINARY_DIR}/package-files")

install(TARGETS ormis RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${PROJECT_BINARY_DIR}/trans.mdb" DESTINATION "${ORMIS_INSTALL_DATA_DIR}")
install(FILES "${PROJECT_SOURCE_DIR}/data/ormis.svg" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")

set(ORMIS_DESKTOP_TEMPLATE "${PROJECT_SOURCE_DIR}/data/ormis.desktop.in")
set(ORMIS_DESKTOP_STAGE "${PROJECT_BINARY_DIR}/install-stage")
install(CODE "
    set(ORMIS_INSTALLED_EXECUTABLE \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/ormis\")
    configure_file(\"${ORMIS_DESKTOP_TEMPLATE}\" \"${ORMIS_DESKTOP_STAGE}/ormis.desktop\" @ONLY)
    file(INSTALL \"${ORMIS_DESKTOP_STAGE}/ormis.desktop\"
         DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
")

# The AppStream entry. Its screenshot must be a web address: the published repository's
# docs/window.png.
# The licence data/package/copyright gives, as an SPDX name.
set(ORMIS_LICENSE "MIT")
# The day of data/package/changelog's latest entry.
set(ORMIS_RELEASE_DATE "2026-12-24")
set(ORMIS_SCREENSHOT_URL "${ORMIS_SOURCE_URL}/docs/window.png")
configure_file("${ORMIS_PACKAGE_SOURCES}/ormis.metainfo.xml.in"
               "${ORMIS_PACKAGE_STAGE}/${ORMIS_APPSTREAM_ID}.metainfo.xml" @ONLY)
install(FILES "${ORMIS_PACKAGE_STAGE}/${ORMIS_APPSTREAM_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# Man pages and the changelog, compressed as Debian keeps them (gzip -n: no name, no time,
# so the package is the same whenever it is built).
set(ORMIS_GZIPPED)
function(ormis_gzipped source output)
    add_custom_command(OUTPUT "${output}"
                       COMMAND gzip -9nc "${source}" > "${output}"
                       DEPENDS "${source}"
                       VERBATIM)
    set(ORMIS_GZIPPED ${ORMIS_GZIPPED} "${output}" PARENT_SCOPE)
endfunction()
ormis_gzipped("${ORMIS_PACKAGE_SOURCES}/ormis.1" "${ORMIS_PACKAGE_STAGE}/man/ormis.1.gz")
ormis_gzipped("${ORMIS_PACKAGE_SOURCES}/ormis.ru.1" "${ORMIS_PACKAGE_STAGE}/man-ru/ormis.1.gz")
ormis_gzipped("${ORMIS_PACKAGE_SOURCES}/changelog" "${ORMIS_PACKAGE_STAGE}/changelog.gz")
file(MAKE_DIRECTORY "${ORMIS_PACKAGE_STAGE}/man" "${ORMIS_PACKAGE_STAGE}/man-ru")
add_custom_target(ormis_package_files ALL DEPENDS ${ORMIS_GZIPPED})

install(FILES "${ORMIS_PACKAGE_STAGE}/man/ormis.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${ORMIS_PACKAGE_STAGE}/man-ru/ormis.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/ru/man1")
install(FILES "${ORMIS_PACKAGE_SOURCES}/copyright" "${ORMIS_PACKAGE_STAGE}/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}")
