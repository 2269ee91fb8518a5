# cmake -DTS=translations/ormis_en.ts -DOUT=english_words.cpp -P EnglishWords.cmake
# The English of the desktop's translation as a table the window-free web core reads
# (web/english_words.h), so the page says what the window says without a second copy.
file(READ "${TS}" ts)
# A semicolon would split CMake's lists: it is kept aside as \x01 until the table is written.
string(ASCII 1 semicolon)
string(REPLACE ";" "${semicolon}" ts "${ts}")
string(REPLACE "<message>" ";" chunks "${ts}")
set(context "")
set(rows "")
set(first TRUE)
foreach(chunk IN LISTS chunks)
    if(first)
        set(first FALSE)
    elseif(chunk MATCHES "<source>([^<]*)</source>")
        set(source "${CMAKE_MATCH_1}")
        set(translation "")
        if(chunk MATCHES "<translation[^>]*>([^<]*)</translation>")
            set(translation "${CMAKE_MATCH_1}")
        endif()
        if(NOT translation STREQUAL "" AND NOT context STREQUAL "")
            foreach(var source translation)
                string(REPLACE "&lt${semicolon}" "<" ${var} "${${var}}")
                string(REPLACE "&gt${semicolon}" ">" ${var} "${${var}}")
                string(REPLACE "&quot${semicolon}" "\"" ${var} "${${var}}")
                string(REPLACE "&apos${semicolon}" "'" ${var} "${${var}}")
                string(REPLACE "&amp${semicolon}" "&" ${var} "${${var}}")
                string(REPLACE "${semicolon}" "\;" ${var} "${${var}}")
            endforeach()
            string(APPEND rows "    {\"${context}\", R\"ormis(${source})ormis\", R\"ormis(${translation})ormis\"},\n")
        endif()
    endif()
    # The context a later message belongs to is named after the last message of the one before.
    if(chunk MATCHES "<name>([^<]*)</name>")
        set(context "${CMAKE_MATCH_1}")
    endif()
endforeach()
file(WRITE "${OUT}.new" "// Made from translations/ormis_en.ts by cmake/EnglishWords.cmake at build time; not edited.\n"
    "#include \"web/english_words.h\"\n\n"
    "namespace ormis::web {\n"
    "namespace {\n\n"
    "struct Entry {\n    std::string_view context, source, translation;\n};\n\n"
    "constexpr Entry kEntries[] = {\n${rows}};\n\n"
    "}  // namespace\n\n"
    "std::string_view englishOf(std::string_view context, std::string_view source)\n{\n"
    "    for (const Entry& entry : kEntries)\n"
    "        if (entry.context == context && entry.source == source)\n"
    "            return entry.translation;\n"
    "    return {};\n}\n\n"
    "std::vector<EnglishEntry> englishEntries(std::string_view context)\n{\n"
    "    std::vector<EnglishEntry> out;\n"
    "    for (const Entry& entry : kEntries)\n"
    "        if (entry.context == context)\n"
    "            out.push_back({entry.source, entry.translation});\n"
    "    return out;\n}\n\n"
    "}  // namespace ormis::web\n")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
