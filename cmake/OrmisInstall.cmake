# Installs the tool as a desktop program:
#   bin/ormis, bin/ormis-transdb                    (the database tool: tools/transdb)
#   share/ormis/trans.mdb                           found from bin/ as ../share/ormis
#   share/applications/ormis.desktop
#   share/icons/hicolor/scalable/apps/ormis.svg, share/icons/hicolor/NxN/apps/ormis.png
#   share/metainfo/<id>.metainfo.xml                what software centres list
#   share/man/man1/ormis.1.gz, ormis-transdb.1.gz, and both in share/man/ru/man1/
#   share/doc/ormis/copyright, share/doc/ormis/changelog.gz
# The desktop entry is written at install time, so it names the prefix actually installed
# to (cmake --install BUILD --prefix DIR), without DESTDIR, which only stages the files.

set(ORMIS_INSTALL_DATA_DIR "${CMAKE_INSTALL_DATADIR}/ormis")
set(ORMIS_PACKAGE_SOURCES "${PROJECT_SOURCE_DIR}/data/package")
set(ORMIS_PACKAGE_STAGE "${PROJECT_BINARY_DIR}/package-files")

# ormis_install_program(TARGET): bin/ for the executable; stripped for the package (cpack's
# CPACK_STRIP_FILES), also of the compiler's .comment and .note sections, as Debian strips.
function(ormis_install_program target)
    install(TARGETS ${target} RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${target}>\"
                COMMAND_ERROR_IS_FATAL ANY)
        endif()
    ")
endfunction()
ormis_install_program(ormis)
install(FILES "${PROJECT_BINARY_DIR}/trans.mdb" DESTINATION "${ORMIS_INSTALL_DATA_DIR}")
install(FILES "${PROJECT_SOURCE_DIR}/data/ormis.svg" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
# The bitmap sizes, for desktops and software centres that take no SVG, drawn by the
# window's own icon code.
set(ORMIS_ICON_PNG_SIZES 32 48 64 128 256)
set(ORMIS_ICON_PNG_STAGE "${PROJECT_BINARY_DIR}/package-files/icons")
set(ORMIS_ICON_PNGS)
foreach(size IN LISTS ORMIS_ICON_PNG_SIZES)
    list(APPEND ORMIS_ICON_PNGS "${ORMIS_ICON_PNG_STAGE}/${size}x${size}/apps/ormis.png")
endforeach()
add_custom_command(OUTPUT ${ORMIS_ICON_PNGS}
                   COMMAND ormis_icon_png "${ORMIS_ICON_PNG_STAGE}" ${ORMIS_ICON_PNG_SIZES}
                   DEPENDS ormis_icon_png
                   VERBATIM)
add_custom_target(ormis_icon_pngs ALL DEPENDS ${ORMIS_ICON_PNGS})
install(DIRECTORY "${ORMIS_ICON_PNG_STAGE}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor")

set(ORMIS_DESKTOP_TEMPLATE "${PROJECT_SOURCE_DIR}/data/ormis.desktop.in")
set(ORMIS_DESKTOP_STAGE "${PROJECT_BINARY_DIR}/install-stage")
install(CODE "
    set(ORMIS_INSTALLED_EXECUTABLE \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/ormis\")
    configure_file(\"${ORMIS_DESKTOP_TEMPLATE}\" \"${ORMIS_DESKTOP_STAGE}/ormis.desktop\" @ONLY)
    file(INSTALL \"${ORMIS_DESKTOP_STAGE}/ormis.desktop\"
         DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
")

# The AppStream entry. Its screenshot must be a web address (AppStream takes no file in the
# package for it): the published repository's docs/window.png.
# The licence data/package/copyright gives, as an SPDX name.
set(ORMIS_LICENSE "MIT")
# The day of data/package/changelog's latest entry.
set(ORMIS_RELEASE_DATE "2026-12-24")
set(ORMIS_SCREENSHOT_URL "${ORMIS_SOURCE_URL}/docs/window.png")
configure_file("${ORMIS_PACKAGE_SOURCES}/ormis.metainfo.xml.in"
               "${ORMIS_PACKAGE_STAGE}/${ORMIS_APPSTREAM_ID}.metainfo.xml" @ONLY)
install(FILES "${ORMIS_PACKAGE_STAGE}/${ORMIS_APPSTREAM_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
# The program carries its translation inside; the copy here tells software centres, through
# the entry's <translation type="qt">, which languages it speaks.
install(FILES ${ormis_qm_files} DESTINATION "${ORMIS_INSTALL_DATA_DIR}/translations")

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
# The man pages name the version and the bug tracker; UTF-8 with a coding line, so that
# man-db keeps their Cyrillic under every locale.
foreach(page ormis ormis-transdb)
    configure_file("${ORMIS_PACKAGE_SOURCES}/${page}.1.in" "${ORMIS_PACKAGE_STAGE}/pages/${page}.1" @ONLY)
    configure_file("${ORMIS_PACKAGE_SOURCES}/${page}.ru.1.in" "${ORMIS_PACKAGE_STAGE}/pages/${page}.ru.1" @ONLY)
    ormis_gzipped("${ORMIS_PACKAGE_STAGE}/pages/${page}.1" "${ORMIS_PACKAGE_STAGE}/man/${page}.1.gz")
    ormis_gzipped("${ORMIS_PACKAGE_STAGE}/pages/${page}.ru.1" "${ORMIS_PACKAGE_STAGE}/man-ru/${page}.1.gz")
    install(FILES "${ORMIS_PACKAGE_STAGE}/man/${page}.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
    install(FILES "${ORMIS_PACKAGE_STAGE}/man-ru/${page}.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/ru/man1")
endforeach()
ormis_gzipped("${ORMIS_PACKAGE_SOURCES}/changelog" "${ORMIS_PACKAGE_STAGE}/changelog.gz")
file(MAKE_DIRECTORY "${ORMIS_PACKAGE_STAGE}/man" "${ORMIS_PACKAGE_STAGE}/man-ru")
add_custom_target(ormis_package_files ALL DEPENDS ${ORMIS_GZIPPED})

install(FILES "${ORMIS_PACKAGE_SOURCES}/copyright" "${ORMIS_PACKAGE_STAGE}/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}")
