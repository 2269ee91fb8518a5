# ormis_library(NAME name SOURCES ... HEADERS ... [PRIVATE_HEADERS ...] [DEPENDS ...])
# A static library of the program. HEADERS are its interface, included by its users as
# "folder/name.h" from src/; PRIVATE_HEADERS are for its own sources only. DEPENDS are the
# libraries its interface needs.
function(ormis_library)
    cmake_parse_arguments(L "" "NAME" "SOURCES;HEADERS;PRIVATE_HEADERS;DEPENDS" ${ARGN})
    add_library(${L_NAME} STATIC ${L_SOURCES} ${L_PRIVATE_HEADERS})
    target_sources(${L_NAME} PUBLIC FILE_SET HEADERS BASE_DIRS "${PROJECT_SOURCE_DIR}/src" FILES ${L_HEADERS})
    if(L_DEPENDS)
        target_link_libraries(${L_NAME} PUBLIC ${L_DEPENDS})
    endif()
endfunction()
