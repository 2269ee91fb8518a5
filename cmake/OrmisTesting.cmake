# Helpers shared by every test directory.
find_package(GTest REQUIRED)
include(GoogleTest)

include(OrmisTestProgram)

# ormis_add_gtest(NAME name SOURCES ... LIBS ... [GUI])
# GUI tests get a QApplication from tests/support/gui_main.cpp and run offscreen.
function(ormis_add_gtest)
    cmake_parse_arguments(T "GUI" "NAME" "SOURCES;LIBS" ${ARGN})
    ormis_test_program(NAME ${T_NAME} SOURCES ${T_SOURCES})
    if(T_GUI)
        target_sources(${T_NAME} PRIVATE "${PROJECT_SOURCE_DIR}/tests/support/gui_main.cpp")
        target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} Qt6::Widgets Qt6::Test GTest::gtest)
    else()
        target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest_main)
    endif()
    gtest_discover_tests(${T_NAME}
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        DISCOVERY_TIMEOUT 60)
endfunction()
