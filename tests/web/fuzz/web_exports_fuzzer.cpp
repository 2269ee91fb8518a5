// libFuzzer entry: the page's exports, called as the page calls them, with whatever indexes,
// keys and texts the input gives. The input is a trans.mdb and a script:
//
//   u16 L (little endian), L bytes of a trans.mdb, then ops, each one byte and its arguments:
//   0 press_dot(i32)  1 choose(i32)  2 escape(i32)  3 dot_key(i32, i32)  4 swatch_key(i32, i32)
//   5 switch_scheme   6 offers(u16 n, n bytes)  7 find(u16 n, n bytes)  8 finder_escape
//   9 layout          10 open_file (the same trans.mdb again, a fresh window)  11 palette(i32)
//
// Every answer must be JSON the page can read: an object.
#include "memory_file.h"
#include "web/page_exports.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Script {
    const std::uint8_t* at;
    const std::uint8_t* end;
    bool more() const { return at < end; }
    std::uint32_t take(std::size_t bytes)
    {
        std::uint32_t v = 0;
        for (std::size_t n = 0; n < bytes && at < end; ++n)
            v |= std::uint32_t(*at++) << (8 * n);
        return v;
    }
    int number() { return static_cast<int>(take(4)); }
    std::string text()
    {
        const std::size_t n = std::min<std::size_t>(take(2), std::size_t(end - at));
        std::string s(reinterpret_cast<const char*>(at), n);
        at += n;
        return s;
    }
};

void expectObject(const char* answer)
{
    if (!answer || answer[0] != '{')
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Script script{data, data + size};
    const std::size_t length = std::min<std::size_t>(script.take(2), size - std::size_t(script.at - data));
    const std::uint8_t* database = script.at;
    script.at += length;
    ormis::test::withMemoryFile(database, length, [&script](const std::string& path) {
        const int pathLength = int(path.size());
        expectObject(ormis_open_file(path.data(), pathLength));
        expectObject(ormis_layout());
        while (script.more()) {
            switch (script.take(1) % 12) {
            case 0: expectObject(ormis_press_dot(script.number())); break;
            case 1: expectObject(ormis_choose(script.number())); break;
            case 2: expectObject(ormis_escape(script.number())); break;
            case 3: {
                const int k = script.number();
                expectObject(ormis_dot_key(k, script.number()));
                break;
            }
            case 4: {
                const int i = script.number();
                expectObject(ormis_swatch_key(i, script.number()));
                break;
            }
            case 5: expectObject(ormis_switch_scheme()); break;
            case 6: {
                const std::string typed = script.text();
                const char* offers = ormis_offers(typed.data(), int(typed.size()));
                if (!offers || offers[0] != '[')
                    std::abort();
                break;
            }
            case 7: {
                const std::string typed = script.text();
                expectObject(ormis_find(typed.data(), int(typed.size())));
                break;
            }
            case 8: expectObject(ormis_finder_escape()); break;
            case 9: expectObject(ormis_layout()); break;
            case 11: expectObject(ormis_palette(script.number())); break;
            default: expectObject(ormis_open_file(path.data(), pathLength)); break;
            }
        }
    });
    return 0;
}
