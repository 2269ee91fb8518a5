# What every test program gets, natively and in the emscripten build: the shared fixtures'
# folder and where the sources, the build and the public sample databases are.

# The public sample databases live beside the project, never inside it; tests
# that read them skip with a message when the folder is absent.
set(ORMIS_SAMPLES_DIR "${PROJECT_SOURCE_DIR}/../shared/reference/samples"
    CACHE PATH "Folder of the public sample Jet databases used by tests")

# ormis_test_program(NAME name SOURCES ...)
function(ormis_test_program)
    cmake_parse_arguments(T "" "NAME" "SOURCES" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_include_directories(${T_NAME} PRIVATE "${PROJECT_SOURCE_DIR}/tests/support")
    target_compile_definitions(${T_NAME} PRIVATE
        ORMIS_SAMPLES_DIR="${ORMIS_SAMPLES_DIR}"
        ORMIS_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        ORMIS_BINARY_DIR="${PROJECT_BINARY_DIR}")
endfunction()
