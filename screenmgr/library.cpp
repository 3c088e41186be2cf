#include "screenmgr/library.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace screenmgr {
namespace {

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values, which a plain char above 127 may have.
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

std::optional<Library> BuiltInLibrary(std::string_view name) {
    std::optional<Library> lib;
    for (std::size_t i = 0; i < kEmbeddedScreenFileCount; ++i) {
        const EmbeddedScreenFile& f = kEmbeddedScreenFiles[i];
        if (!SameName(f.library, name)) continue;
        if (!lib) lib = Library{f.library, {}};
        // The build rejected every file that does not parse.
        auto parsed = ParseScreenFile(f.fileName, f.content);
        if (auto* s = std::get_if<Screen>(&parsed)) lib->screens.push_back(std::move(*s));
    }
    return lib;
}

std::variant<Library, ScreenFileError> ReadLibraryFolder(const std::filesystem::path& folder) {
    Library lib{folder.filename().string(), {}};
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().extension() == ".scr") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& p : files) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        auto parsed = ParseScreenFile(p.string(), text.str());
        if (auto* err = std::get_if<ScreenFileError>(&parsed)) return *err;
        lib.screens.push_back(std::move(std::get<Screen>(parsed)));
    }
    return lib;
}

}  // namespace screenmgr
