# cmake -DIN=trans.mdb -DOUT=bundled_database.cpp -P BundledBytes.cmake
# The bundled database as an array the page's link places in the wasm's data, where
# src/web/bundled_file.cpp serves it as the one file the page opens.
file(READ "${IN}" hex HEX)
get_filename_component(name "${IN}" NAME)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE "${OUT}.tmp" "// Made from ${name} by cmake/BundledBytes.cmake.\n#include <cstddef>\n\n"
    "extern const unsigned char kBundledDatabase[];\nextern const std::size_t kBundledDatabaseSize;\n"
    "alignas(8) const unsigned char kBundledDatabase[] = {\n${bytes}\n};\n"
    "const std::size_t kBundledDatabaseSize = ${size};\n")
file(RENAME "${OUT}.tmp" "${OUT}")
