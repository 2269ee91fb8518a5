// The page opens only the bundled trans.mdb, whose Windows-1251 text the reader decodes
// with its own table; iconv serves code pages it has no table for. Linking these in place
// of the C library's keeps musl's converters and their tables (a third of the wasm) out of
// the page: any other code page is then reported as unsupported, as on a system without it.
#include <cerrno>
#include <cstddef>
#include <iconv.h>

extern "C" {

iconv_t iconv_open(const char*, const char*)
{
    errno = EINVAL;
    return reinterpret_cast<iconv_t>(-1);
}

std::size_t iconv(iconv_t, char**, std::size_t*, char**, std::size_t*)
{
    errno = EBADF;
    return static_cast<std::size_t>(-1);
}

int iconv_close(iconv_t) { return 0; }

}  // extern "C"
