// How the tool opens trans.mdb. The files come from Russian systems, and Access
// 95/97 there often recorded the Western code page 1252 (or none) in the header
// all the same, so such a header is read as Windows-1251.
#pragma once

#include "jet/database.h"

namespace ormis::lookup {

// Jet 3 text under a header naming 1252 or none is Windows-1251, unless
// MDB_JET3_CHARSET says otherwise; the header's own code page, or UTF-16 for
// Jet 4 and later, decides the rest.
jet::OpenOptions transMdbOpenOptions();

}  // namespace ormis::lookup
