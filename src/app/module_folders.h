#pragma once
// Where kolom finds the modules it opens only when a run needs them: beside
// the kolom executable (the build tree) or in LIBDIR/kolom/ of the prefix
// kolom is installed in (../lib/kolom/ from bin/ by default).

#include <string>
#include <vector>

namespace kolom {

// The folders searched for a module, in order.
std::vector<std::string> moduleFolders();

}  // namespace kolom
