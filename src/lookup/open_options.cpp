#include "lookup/open_options.h"

namespace ormis::lookup {

jet::OpenOptions transMdbOpenOptions()
{
    jet::OpenOptions options;
    options.jet3CharsetForWesternHeader = "1251";
    return options;
}

}  // namespace ormis::lookup
