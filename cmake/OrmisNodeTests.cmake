# The core's unit tests built for node: GoogleTest from Debian's sources, each test program
# run by node with the real file system (NODERAWFS), so tests read the same fixtures and
# write the same scratch files as natively.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(ORMIS_GTEST_SOURCE "/usr/src/googletest/googletest" CACHE PATH "GoogleTest's sources (Debian's googletest)")
if(NOT EXISTS "${ORMIS_GTEST_SOURCE}/CMakeLists.txt")
    message(STATUS "No GoogleTest sources in ${ORMIS_GTEST_SOURCE}: the core's tests are not built for node")
    return()
endif()
add_subdirectory("${ORMIS_GTEST_SOURCE}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
enable_testing()
find_program(ORMIS_NODE NAMES node nodejs REQUIRED)

include(OrmisTestProgram)

# As the native ormis_add_gtest, without GUI tests: one CTest test per program, run by node
# with NODE_ARGS (node hands the program its arguments, not its environment).
function(ormis_add_gtest)
    cmake_parse_arguments(T "GUI" "NAME" "SOURCES;LIBS;NODE_ARGS" ${ARGN})
    if(T_GUI)
        return()
    endif()
    ormis_test_program(NAME ${T_NAME} SOURCES ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} gtest_main)
    target_link_options(${T_NAME} PRIVATE -sWASM_ASYNC_COMPILATION=0 -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
        -sENVIRONMENT=node -sEXIT_RUNTIME=1)
    add_test(NAME ${T_NAME} COMMAND "${ORMIS_NODE}" $<TARGET_FILE:${T_NAME}> ${T_NODE_ARGS})
endfunction()

add_subdirectory(tests/text)
add_subdirectory(tests/marking)
add_subdirectory(tests/lookup)
add_subdirectory(tests/session)
ormis_add_gtest(NAME jet_read_tests
    SOURCES tests/jet/read/reader_corrupt_test.cpp tests/jet/read/reader_decoders_test.cpp
        tests/jet/read/reader_files_test.cpp tests/jet/read/reader_samples_test.cpp tests/jet/read/reader_sweep_test.cpp
    LIBS ormis_jet
    # The sweep cuts and flips every sample file byte by byte: 45 s under node against a few
    # natively, where it runs in full; the reader's other tests run here.
    NODE_ARGS --gtest_filter=-ReaderSweep.*)
ormis_add_gtest(NAME jet_write_tests
    SOURCES tests/jet/write/writer_errors_test.cpp tests/jet/write/writer_roundtrip_test.cpp
    LIBS ormis_jet_write)
# The page's one file as its link serves it, in place of emscripten's file system (so without NODERAWFS's).
ormis_add_gtest(NAME web_bundled_file_tests SOURCES tests/web/bundled_file_test.cpp LIBS ormis_jet ormis_bundled_file)
ormis_add_gtest(NAME window_core_tests
    SOURCES tests/window/geometry_test.cpp tests/window/hit_test_test.cpp tests/window/palette_geometry_test.cpp
    LIBS ormis_window_core)
