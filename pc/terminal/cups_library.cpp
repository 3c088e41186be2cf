/*
 * Opens the CUPS shared library at run time and fills a table of function pointers from it by
 * name. Opening comes first, then one lookup per entry; the first failure ends the work and leaves
 * its reason in `why`.
 */
#include "pc/terminal/cups_library.h"

#include <dlfcn.h>

namespace pc::terminal {
namespace {

// `Function` is deduced from the field passed in, so the compiler cannot check that `name` matches
// it: the two must be paired correctly by hand.
template <class Function>
bool Take(void* library, const char* name, Function& function, std::string& why) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    if (function == nullptr) why = std::string("the CUPS library has no ") + name;
    return function != nullptr;
}

}  // namespace

bool LoadCupsLibrary(CupsLibrary& c, std::string& why) {
    // Loaded for good: the child that loads it ends with the copy.
    void* const library = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        // Read once and kept, since dlerror() clears its message and a second call would give
        // null.
        const char* error = ::dlerror();
        why = std::string("cannot load the CUPS library: ") + (error ? error : "libcups.so.2");
        return false;
    }
    // && stops at the first missing name: without httpConnect2, `server`, `ippPort` and
    // `encryption` are set, `connect` is null and later fields are untouched.
    return Take(library, "cupsServer", c.server, why) && Take(library, "ippPort", c.ippPort, why) &&
           Take(library, "cupsEncryption", c.encryption, why) &&
           Take(library, "httpConnect2", c.connect, why) &&
           Take(library, "httpClose", c.close, why) &&
           Take(library, "cupsLastErrorString", c.lastErrorString, why) &&
           Take(library, "cupsGetNamedDest", c.getNamedDest, why) &&
           Take(library, "cupsFreeDests", c.freeDests, why) &&
           Take(library, "cupsConnectDest", c.connectDest, why) &&
           Take(library, "cupsCopyDestInfo", c.copyDestInfo, why) &&
           Take(library, "cupsFreeDestInfo", c.freeDestInfo, why) &&
           Take(library, "cupsGetOption", c.getOption, why) &&
           Take(library, "cupsAddOption", c.addOption, why) &&
           Take(library, "cupsFreeOptions", c.freeOptions, why) &&
           Take(library, "cupsCreateDestJob", c.createDestJob, why) &&
           Take(library, "cupsStartDestDocument", c.startDestDocument, why) &&
           Take(library, "cupsWriteRequestData", c.writeRequestData, why) &&
           Take(library, "cupsFinishDestDocument", c.finishDestDocument, why);
}

}  // namespace pc::terminal
