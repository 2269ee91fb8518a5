#include "lookup/short_source.h"

#include <algorithm>
#include <vector>

namespace ormis::lookup {
namespace {

// Where an address ends inside running text: a blank, or punctuation that
// citations put around and between addresses. Bytes only, whatever the locale.
bool endsAddress(char c) { return std::string_view(" \t\n\r();,|\"'").find(c) != std::string_view::npos; }

// ASCII letters only: host names are ASCII, and other bytes must stay as they are.
std::string lowered(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// "host/path..." after the scheme: the host, and the owner/repository of a GitHub address.
std::string siteOf(std::string_view address)
{
    while (!address.empty() && (address.back() == '.' || address.back() == ':'))
        address.remove_suffix(1);
    const auto slash = address.find('/');
    std::string_view hostPart = address.substr(0, address.find_first_of("/?#"));
    if (lowered(hostPart.substr(0, 4)) == "www.")
        hostPart.remove_prefix(4);
    const std::string host = lowered(hostPart);
    if (host != "github.com" || slash == std::string_view::npos)
        return host;
    std::string_view path = address.substr(slash + 1);
    const auto owner = path.find('/');
    if (owner == std::string_view::npos || owner == 0)
        return host;
    const auto repository = path.find('/', owner + 1);
    path = path.substr(0, repository);
    if (path.size() == owner + 1)
        return host;
    return host + "/" + std::string(path);
}

}  // namespace

std::vector<std::string> sourceSites(std::string_view source)
{
    std::vector<std::string> sites;
    std::vector<std::string> seen;  // lower case: one site however its letters are written
    for (std::size_t at = 0; at < source.size();) {
        const auto http = source.find("http", at);
        if (http == std::string_view::npos)
            break;
        std::size_t start = std::string_view::npos;
        for (std::string_view scheme : {"https://", "http://"})
            if (source.substr(http, scheme.size()) == scheme)
                start = http + scheme.size();
        if (start == std::string_view::npos) {
            at = http + 4;
            continue;
        }
        std::size_t end = start;
        while (end < source.size() && !endsAddress(source[end]))
            ++end;
        at = end;
        std::string site = siteOf(source.substr(start, end - start));
        if (site.empty() || std::find(seen.begin(), seen.end(), lowered(site)) != seen.end())
            continue;
        seen.push_back(lowered(site));
        sites.push_back(std::move(site));
    }
    return sites;
}

}  // namespace ormis::lookup
