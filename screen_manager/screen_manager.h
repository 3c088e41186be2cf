#pragma once
// The resident screen manager. It listens on the PC's write-character channel for commands
// from "~" to "/" (any case): "~x:l=<library>/" makes a library's screens available and
// "~x:s=<screen>/" paints a screen of it over the whole display. Anything it does not know
// (another command, a library or screen it has not got) changes nothing, as if it were absent.
// What it has loaded stays resident across the switch from one program to the other.
#include <string>

#include "pc/pc.h"
#include "screen_manager/library.h"

namespace screen_manager {

class ScreenManager : public pc::CharacterListener {
public:
    explicit ScreenManager(pc::VideoMemory& video) : video_(video) {}

    void onCharacter(std::uint8_t ch) override;

    // The name of the loaded library, "" when none is.
    std::string loadedLibrary() const { return library_ ? std::string(library_->name) : ""; }
    void load(std::string_view libraryName);
    void show(std::string_view screenName);

private:
    void execute(const std::string& command);

    pc::VideoMemory& video_;
    const Library* library_ = nullptr;
    bool inCommand_ = false;
    std::string command_;
};

}  // namespace screen_manager
