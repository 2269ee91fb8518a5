// A minimal Jet 3 database built in memory, page by page, for tests that
// damage one structure of it. Seven pages of 2048 bytes:
//   PAGE  CONTENT
//     0   header: version 0, code page 1251 (masked region RC4'd), key 0
//     1   unused
//     2   TDEF of MSysObjects: Id Long, Name Text(255), Type Integer, Flags Long
//     3   data, owner 0: usage map rows (0: MSysObjects, 1: its free map, 2: table, 3: free map)
//     4   data, owner 2: one catalog row: Id 5, "transistor", Type 1, Flags 0
//     5   TDEF of "transistor": trname Text(20), Uke Single, note Memo
//     6   data, owner 5: the table's rows
// Offsets of interest are named below so that a test's patch says what it hits.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "jet/format.h"
#include "jet/rc4.h"

namespace ormis::test {

struct TinyRow {
    std::optional<std::string> trname;  // bytes in code page 1251
    std::optional<float> uke;
    std::optional<std::string> note;  // stored inline in the row
};

class TinyJet3 {
public:
    static constexpr std::size_t kPage = 2048;
    static constexpr std::size_t kCatalogTdef = 2, kMapPage = 3, kCatalogData = 4, kTableTdef = 5, kTableData = 6;
    static constexpr std::size_t kTdefColumnsStart = 43;  // no indexes

    std::vector<std::uint8_t> image;

    explicit TinyJet3(const std::vector<TinyRow>& rows = defaultRows()) : image(7 * kPage, 0)
    {
        header();
        tdef(kCatalogTdef, 'S',
             {{0x04, "Id", 0, 0, 4}, {0x0A, "Name", 0, 0, 255}, {0x03, "Type", 0, 4, 2}, {0x04, "Flags", 0, 6, 4}}, 1,
             (kMapPage << 8) | 0, (kMapPage << 8) | 1);
        tdef(kTableTdef, 'N', {{0x0A, "trname", 0, 0, 20}, {0x06, "Uke", 0, 0, 4}, {0x0C, "note", 1, 0, 0}}, 2,
             (kMapPage << 8) | 2, (kMapPage << 8) | 3);
        dataPage(kMapPage, 0, {map(kCatalogData), map(0), map(kTableData), map(0)});
        std::string name = "transistor";
        std::vector<std::uint8_t> catalogRow = {4};
        append32(catalogRow, 5);  // Id
        append16(catalogRow, 1);  // Type
        append32(catalogRow, 0);  // Flags
        std::size_t eod = catalogRow.size() + name.size();
        catalogRow.insert(catalogRow.end(), name.begin(), name.end());
        catalogRow.push_back(static_cast<std::uint8_t>(eod));
        catalogRow.push_back(1 + 10);  // Name starts after the 10 fixed bytes
        catalogRow.push_back(1);       // one variable column
        catalogRow.push_back(0x0F);    // all four present
        dataPage(kCatalogData, kCatalogTdef, {catalogRow});
        std::vector<std::vector<std::uint8_t>> packed;
        for (const auto& r : rows)
            packed.push_back(tableRow(r));
        dataPage(kTableData, kTableTdef, packed);
    }

    static std::vector<TinyRow> defaultRows()
    {
        return {{std::string("\xCA\xD2\x35\x30\x32\xC0"), 25.0f, std::string("")},  // КТ502А, note ""
                {std::string("KT315"), std::nullopt, std::nullopt},
                {std::string(""), 1.5f, std::string("memo")}};
    }

    // Offset of row `row`'s entry in a data page's row offset table.
    static std::size_t rowEntry(std::size_t page, std::size_t row) { return page * kPage + 10 + 2 * row; }
    // Offset of column `index`'s descriptor in a TDEF page.
    static std::size_t columnEntry(std::size_t page, std::size_t index)
    {
        return page * kPage + kTdefColumnsStart + 18 * index;
    }

    // Appends a data page (owner: a TDEF page, or 0x4C41564C for "LVAL") and returns its number.
    std::size_t addDataPage(std::uint32_t owner, const std::vector<std::vector<std::uint8_t>>& rows)
    {
        const std::size_t page = image.size() / kPage;
        image.resize(image.size() + kPage, 0);
        dataPage(page, owner, rows);
        return page;
    }

    void set(std::size_t offset, std::initializer_list<std::uint8_t> bytes)
    {
        std::size_t i = offset;
        for (auto b : bytes)
            image[i++] = b;
    }

private:
    struct Col {
        std::uint8_t type;
        const char* name;
        std::uint16_t varIndex;
        std::uint16_t fixedOffset;
        std::uint16_t length;
    };

    static void append16(std::vector<std::uint8_t>& v, std::uint32_t x)
    {
        v.push_back(static_cast<std::uint8_t>(x));
        v.push_back(static_cast<std::uint8_t>(x >> 8));
    }
    static void append32(std::vector<std::uint8_t>& v, std::uint32_t x)
    {
        append16(v, x & 0xFFFF);
        append16(v, x >> 16);
    }
    void put16(std::size_t at, std::uint32_t x)
    {
        image[at] = static_cast<std::uint8_t>(x);
        image[at + 1] = static_cast<std::uint8_t>(x >> 8);
    }
    void put32(std::size_t at, std::uint32_t x)
    {
        put16(at, x & 0xFFFF);
        put16(at + 2, x >> 16);
    }

    void header()
    {
        set(0, {0x00, 0x01, 0x00, 0x00});
        std::memcpy(&image[4], "Standard Jet DB", 16);
        image[0x14] = 0;
        put16(0x3C, 1251);
        jet::applyRc4(jet::kHeaderMaskKey, std::span(&image[0x18], 126));
    }

    static std::vector<std::uint8_t> map(std::size_t page)
    {
        std::vector<std::uint8_t> m = {0};
        append32(m, static_cast<std::uint32_t>(page));
        m.resize(133, 0);
        if (page != 0)
            m[5] = 0x01;
        return m;
    }

    void tdef(std::size_t page, char type, const std::vector<Col>& cols, std::uint16_t varCols, std::uint32_t usage,
              std::uint32_t freeMap)
    {
        const std::size_t p = page * kPage;
        set(p, {0x02, 0x01, 'V', 'C'});
        image[p + 20] = static_cast<std::uint8_t>(type);
        put16(p + 21, static_cast<std::uint16_t>(cols.size()));
        put16(p + 23, varCols);
        put16(p + 25, static_cast<std::uint16_t>(cols.size()));
        put32(p + 35, usage);
        put32(p + 39, freeMap);
        std::size_t at = p + kTdefColumnsStart;
        for (std::size_t i = 0; i < cols.size(); ++i, at += 18) {
            const Col& c = cols[i];
            const bool fixed = c.type != 0x0A && c.type != 0x0C;
            image[at] = c.type;
            put16(at + 1, static_cast<std::uint16_t>(i));
            put16(at + 3, c.varIndex);
            put16(at + 5, static_cast<std::uint16_t>(i));
            put16(at + 11, 1251);
            image[at + 13] = fixed ? 0x03 : 0x02;
            put16(at + 14, c.fixedOffset);
            put16(at + 16, c.length);
        }
        for (const auto& c : cols) {
            image[at++] = static_cast<std::uint8_t>(std::strlen(c.name));
            for (const char* n = c.name; *n; ++n)
                image[at++] = static_cast<std::uint8_t>(*n);
        }
        set(at, {0xFF, 0xFF});
        put32(p + 8, static_cast<std::uint32_t>(at + 2 - p));
    }

    void dataPage(std::size_t page, std::uint32_t owner, const std::vector<std::vector<std::uint8_t>>& rows)
    {
        const std::size_t p = page * kPage;
        set(p, {0x01, 0x01});
        put32(p + 4, owner);
        put16(p + 8, static_cast<std::uint16_t>(rows.size()));
        std::size_t end = kPage;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            end -= rows[i].size();
            std::memcpy(&image[p + end], rows[i].data(), rows[i].size());
            put16(p + 10 + 2 * i, static_cast<std::uint16_t>(end));
        }
        put16(p + 2, static_cast<std::uint16_t>(end - (10 + 2 * rows.size())));
    }

    // [3][Uke:4][trname][note][eod][off note][off trname][2][mask]
    static std::vector<std::uint8_t> tableRow(const TinyRow& r)
    {
        std::vector<std::uint8_t> row = {3, 0, 0, 0, 0};
        if (r.uke)
            std::memcpy(&row[1], &*r.uke, 4);
        const std::size_t nameAt = row.size();
        if (r.trname)
            row.insert(row.end(), r.trname->begin(), r.trname->end());
        const std::size_t noteAt = row.size();
        if (r.note) {
            append32(row, 0x80000000u | static_cast<std::uint32_t>(r.note->size()));
            append32(row, 0);
            append32(row, 0);
            row.insert(row.end(), r.note->begin(), r.note->end());
        }
        const std::size_t eod = row.size();
        row.push_back(static_cast<std::uint8_t>(eod));
        row.push_back(static_cast<std::uint8_t>(noteAt));
        row.push_back(static_cast<std::uint8_t>(nameAt));
        row.push_back(2);
        row.push_back(static_cast<std::uint8_t>((r.trname ? 1 : 0) | (r.uke ? 2 : 0) | (r.note ? 4 : 0)));
        return row;
    }
};

}  // namespace ormis::test
