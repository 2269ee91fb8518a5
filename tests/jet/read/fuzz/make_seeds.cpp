// Writes the fuzzer's seed corpus: small variants of the tiny test database
// (deleted rows, a moved record, a long-value page, Jet 4 version byte).
// Built and run by hand: c++ -std=c++20 -I../../../src -I.. make_seeds.cpp ../../../src/jet/rc4.cpp
#include <fstream>
#include <string>

#include "tiny_jet3.h"

using ormis::test::TinyJet3;

static void save(const std::string& name, const std::vector<std::uint8_t>& image)
{
    std::ofstream("corpus/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
}

int main()
{
    TinyJet3 plain;
    save("tiny-jet3", plain.image);

    TinyJet3 deleted;
    deleted.image[TinyJet3::rowEntry(6, 1) + 1] |= 0x80;
    save("tiny-jet3-deleted-row", deleted.image);

    TinyJet3 moved;
    const std::size_t e0 = TinyJet3::rowEntry(6, 0);
    const std::size_t row0 = 6 * TinyJet3::kPage + (moved.image[e0] | moved.image[e0 + 1] << 8);
    moved.image[e0 + 1] |= 0x40;
    moved.set(row0, {0x02, 0x06, 0x00, 0x00});
    moved.image[TinyJet3::rowEntry(6, 2) + 1] |= 0x80;
    save("tiny-jet3-moved-record", moved.image);

    // The memo of row 2 moved to a single long-value row on the usage-map page's spare row.
    TinyJet3 lval;
    const std::size_t e2 = TinyJet3::rowEntry(6, 2);
    const std::size_t row2 = 6 * TinyJet3::kPage + (lval.image[e2] | lval.image[e2 + 1] << 8);
    lval.set(row2 + 5, {0x04, 0, 0, 0x40, 0x01, 0x03, 0, 0});
    save("tiny-jet3-memo-on-page", lval.image);

    TinyJet3 chain;
    chain.set(row2 + 5, {0x04, 0, 0, 0x00, 0x01, 0x03, 0, 0});
    save("tiny-jet3-memo-chain", chain.image);

    TinyJet3 many(std::vector<ormis::test::TinyRow>(60, {std::string("KT3107"), 0.5f, std::string("x")}));
    save("tiny-jet3-60-rows", many.image);

    TinyJet3 jet4 = plain;
    jet4.image[0x14] = 0x01;
    jet4.image.resize(4 * 4096, 0);
    save("tiny-as-jet4", jet4.image);
    return 0;
}
