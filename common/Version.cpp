/*
 * Returns the text of the MARIVELL_VERSION macro, which the build must define.
 */
#include "common/Version.h"

namespace marivell {
const char* version() { return MARIVELL_VERSION; }
}  // namespace marivell
