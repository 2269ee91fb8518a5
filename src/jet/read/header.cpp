#include "jet/read/header.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "jet/error_messages.h"
#include "jet/rc4.h"
#include "jet/read/page_reader.h"

namespace ormis::jet {
namespace {

constexpr std::size_t kSignatureOffset = 4;
constexpr char kJetSignature[] = "Standard Jet DB";
constexpr char kAceSignature[] = "Standard ACE DB";

}  // namespace

const JetFormat* formatForVersion(std::uint8_t versionByte, JetVersion& version)
{
    switch (versionByte) {
    case 0x00: version = JetVersion::Jet3; return &jet3Format;
    case 0x01: version = JetVersion::Jet4; return &jet4Format;
    case 0x02:  // Access 2007
    case 0x03:  // 2010
    case 0x04:
    case 0x05:  // 2016
    case 0x06:  // 2019
        version = JetVersion::Ace;
        return &jet4Format;
    default: return nullptr;
    }
}

Result<DatabaseHeader> readHeader(const ReadOnlyFile& file, const std::filesystem::path& path)
{
    // Enough of page 0 for the signature, the version and the whole masked region of either version.
    std::array<std::uint8_t, 0x18 + 128> head{};
    if (file.size() < head.size() || !file.readAt(0, head))
        return unrecognizedFormatError(path);
    if (head[0] != kHeaderPageType)
        return unrecognizedFormatError(path);
    const char* signature = reinterpret_cast<const char*>(head.data() + kSignatureOffset);
    if (std::memcmp(signature, kJetSignature, sizeof kJetSignature - 1) != 0 &&
        std::memcmp(signature, kAceSignature, sizeof kAceSignature - 1) != 0)
        return unrecognizedFormatError(path);

    DatabaseHeader header{};
    header.format = formatForVersion(head[jet3Format.header.versionOffset], header.version);
    if (!header.format)
        return unrecognizedFormatError(path);
    const JetFormat& f = *header.format;
    // A file shorter than one page holds no catalog at all.
    if (file.size() < f.pageSize)
        return unrecognizedFormatError(path);

    std::span<std::uint8_t> masked(head.data() + f.header.maskedStart, f.header.maskedLength);
    applyRc4(kHeaderMaskKey, masked);
    PageReader page(head, 0, path);
    auto codePage = page.u16(f.header.codePageOffset);
    auto key = page.u32(f.header.databaseKeyOffset);
    if (!codePage || !key)
        return unrecognizedFormatError(path);
    header.codePage = *codePage;
    header.databaseKey = *key;
    return header;
}

}  // namespace ormis::jet
