# The hardening Debian builds its packages with, for every target of this build (the
# package is made from it): dpkg-buildflags' CPPFLAGS, CXXFLAGS and LDFLAGS with every
# hardening feature asked for (_FORTIFY_SOURCE, -fstack-protector-strong, RELRO, BIND_NOW),
# stack-clash and control-flow protection where the compiler has them (newer dpkg
# releases add them by default), and position-independent executables.
# -g and -O come from the build type; dpkg's -ffile-prefix-map is left out here, as
# cmake/OrmisReproducible.cmake maps the build tree too.
# ORMIS_DEBIAN_BUILD_FLAGS=OFF builds without them.
option(ORMIS_DEBIAN_BUILD_FLAGS "Build with the hardening flags of Debian's packages" ON)
if(NOT ORMIS_DEBIAN_BUILD_FLAGS)
    return()
endif()

include(CheckCXXCompilerFlag)
include(CheckPIESupported)

set(ORMIS_HARDENING_CPPFLAGS -D_FORTIFY_SOURCE=2)
set(ORMIS_HARDENING_CXXFLAGS -fstack-protector-strong -Wformat -Werror=format-security)
set(ORMIS_HARDENING_LDFLAGS -Wl,-z,relro -Wl,-z,now)
find_program(ORMIS_DPKG_BUILDFLAGS dpkg-buildflags)
if(ORMIS_DPKG_BUILDFLAGS)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(COMMAND "${CMAKE_COMMAND}" -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                                "${ORMIS_DPKG_BUILDFLAGS}" --get ${kind}
                        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            continue()
        endif()
        separate_arguments(flags UNIX_COMMAND "${flags}")
        list(FILTER flags EXCLUDE REGEX "^-g$|^-O[0-9s]?$|^-f(file|debug|macro)-prefix-map=")
        set(ORMIS_HARDENING_${kind} ${flags})
    endforeach()
endif()
foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "ORMIS_HAVE${flag}" have)
    check_cxx_compiler_flag(${flag} ${have})
    if(${have} AND NOT flag IN_LIST ORMIS_HARDENING_CXXFLAGS)
        list(APPEND ORMIS_HARDENING_CXXFLAGS ${flag})
    endif()
endforeach()

# _FORTIFY_SOURCE needs the optimiser; a Debug build goes without it.
list(TRANSFORM ORMIS_HARDENING_CPPFLAGS REPLACE "^(-D_FORTIFY_SOURCE=.*)$" "$<$<NOT:$<CONFIG:Debug>>:\\1>")
add_compile_options(${ORMIS_HARDENING_CPPFLAGS} ${ORMIS_HARDENING_CXXFLAGS})
add_link_options(${ORMIS_HARDENING_LDFLAGS})
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported(LANGUAGES CXX)
message(STATUS "Hardening: ${ORMIS_HARDENING_CPPFLAGS} ${ORMIS_HARDENING_CXXFLAGS} ${ORMIS_HARDENING_LDFLAGS} PIE")
