// Screen readers' view of the window: the accessible objects Qt asks for the form, the
// painted shapes' keyboard stops and the picture boxes come from here.
#pragma once

namespace ormis::toolkit {

// Once per program; later calls do nothing.
void installAccessibleFactory();

}  // namespace ormis::toolkit
