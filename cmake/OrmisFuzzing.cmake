# ormis_add_fuzzer(NAME name SOURCE entry.cpp LIBRARIES lib... DEPENDS header... CORPUS dir SECONDS n)
# A libFuzzer target built straight with clang++ (the project's compiler may be
# another) from the named libraries' own sources and the entry file, with
# ASan and UBSan, and a test that runs it for a short fixed time on a temporary
# copy of the seed corpus. Without clang++ nothing is added.
find_program(ORMIS_CLANGXX NAMES clang++ clang++-14)

function(ormis_add_fuzzer)
    cmake_parse_arguments(F "" "NAME;SOURCE;CORPUS;SECONDS" "LIBRARIES;DEPENDS" ${ARGN})
    if(NOT ORMIS_CLANGXX)
        return()
    endif()
    set(sources)
    set(headers ${F_DEPENDS})
    foreach(library IN LISTS F_LIBRARIES)
        get_target_property(relative_sources ${library} SOURCES)
        get_target_property(source_dir ${library} SOURCE_DIR)
        get_target_property(public_headers ${library} HEADER_SET)
        list(APPEND headers ${public_headers})
        foreach(source IN LISTS relative_sources)
            # A source made at build time is named by its full path.
            if(NOT IS_ABSOLUTE "${source}")
                set(source "${source_dir}/${source}")
            endif()
            if(source MATCHES "\\.cpp$")
                list(APPEND sources "${source}")
            else()
                list(APPEND headers "${source}")
            endif()
        endforeach()
    endforeach()

    set(fuzzer "${CMAKE_CURRENT_BINARY_DIR}/${F_NAME}")
    set(flags -std=c++20 -g -O1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
        -I "${PROJECT_SOURCE_DIR}/src" -I "${PROJECT_SOURCE_DIR}/tests/support")
    # One object per source, so that the build runs them in parallel.
    set(objects)
    foreach(source IN LISTS sources ITEMS "${F_SOURCE}")
        file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${source}")
        string(REPLACE "/" "_" stem "${relative}")
        set(object "${CMAKE_CURRENT_BINARY_DIR}/${F_NAME}-objects/${stem}.o")
        add_custom_command(OUTPUT "${object}"
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/${F_NAME}-objects"
            COMMAND "${ORMIS_CLANGXX}" ${flags} -c "${source}" -o "${object}"
            DEPENDS "${source}" ${headers}
            VERBATIM)
        list(APPEND objects "${object}")
    endforeach()
    add_custom_command(OUTPUT "${fuzzer}"
        COMMAND "${ORMIS_CLANGXX}" -fsanitize=fuzzer,address,undefined ${objects} -o "${fuzzer}"
        DEPENDS ${objects}
        COMMENT "Linking the fuzzer ${F_NAME}"
        VERBATIM)
    add_custom_target(${F_NAME}_target ALL DEPENDS "${fuzzer}")
    add_test(NAME ${F_NAME}
        COMMAND sh "${PROJECT_SOURCE_DIR}/tests/support/run_fuzz.sh" "${fuzzer}" "${F_CORPUS}" ${F_SECONDS})
    set_tests_properties(${F_NAME} PROPERTIES TIMEOUT 120)
endfunction()
