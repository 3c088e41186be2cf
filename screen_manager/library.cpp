#include "screen_manager/library.h"

#include <algorithm>
#include <cctype>

namespace screen_manager {
namespace {

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

const Screen* Library::find(std::string_view screenName) const {
    for (const Screen& s : screens)
        if (SameName(s.name, screenName)) return &s;
    return nullptr;
}

const Library* BuiltInLibrary(std::string_view name) {
    for (std::size_t i = 0; i < kBuiltInLibraryCount; ++i)
        if (SameName(kBuiltInLibraries[i].name, name)) return &kBuiltInLibraries[i];
    return nullptr;
}

}  // namespace screen_manager
