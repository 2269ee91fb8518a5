# The browser build, configured by emcmake (tools/build-web.sh): the window-free core, the
# web page with the bundled database inside, and the core's unit tests run under node.
set(ORMIS_TRANS_MDB "" CACHE FILEPATH "The trans.mdb the native build's transdb made from data/transistors.tsv")
if(NOT EXISTS "${ORMIS_TRANS_MDB}")
    message(FATAL_ERROR "ORMIS_TRANS_MDB must name the trans.mdb of a native build (build/trans.mdb); "
        "tools/build-web.sh makes it first")
endif()
set(ORMIS_WEB_STATE "" CACHE FILEPATH "The native build's ormis-web-state, which draws the page's first state at build time")
if(NOT EXISTS "${ORMIS_WEB_STATE}")
    message(FATAL_ERROR "ORMIS_WEB_STATE must name the ormis-web-state of a native build (build/src/web/ormis-web-state); "
        "tools/build-web.sh makes it first")
endif()

# Debian's em++ runs node tools that look for Debian's acorn in /usr/share/nodejs.
set(ORMIS_NODE_PATH "/usr/share/nodejs" CACHE PATH "Where em++'s node tools find their modules")
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=${ORMIS_NODE_PATH}")

add_subdirectory(src/text)
add_subdirectory(src/files)
add_subdirectory(src/marking)
add_subdirectory(src/jet)
add_subdirectory(src/lookup)
add_subdirectory(src/session)
add_subdirectory(src/window)
add_subdirectory(src/web)
add_subdirectory(web)

include(OrmisNodeTests)
