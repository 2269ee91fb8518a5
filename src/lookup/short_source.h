// The web sites a record's "source" citation names, for the window's short form of it
// (session/record_words.h), so the user can tell where a figure comes from without reading
// the maintainers' full references.
//
//   "https://radiolibrary.ru/reference/transistor/kt502g.html (card)"  -> radiolibrary.ru
//   "https://github.com/madmpro/spice-workspace (models/...); http://www.ltwiki.org/..."
//        -> github.com/madmpro/spice-workspace, ltwiki.org
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ormis::lookup {

// The sites of the http(s) addresses in `source`, in the order first named,
// each once: the host without "www.", and for github.com the repository too.
std::vector<std::string> sourceSites(std::string_view source);

// How many sites the short form names before it sums up the rest as "и др.".
inline constexpr std::size_t kShortSourceSites = 3;

}  // namespace ormis::lookup
