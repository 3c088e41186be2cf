#include "screen_manager/screen_manager.h"

#include <cctype>

namespace screen_manager {
namespace {
// Longer than any command; a "~" with no "/" in sight is given up after this many characters.
constexpr std::size_t kLongestCommand = 64;
}  // namespace

void ScreenManager::onCharacter(std::uint8_t ch) {
    if (ch == '~') {
        inCommand_ = true;
        command_.clear();
        return;
    }
    if (!inCommand_) return;
    if (ch == '/') {
        inCommand_ = false;
        execute(command_);
        return;
    }
    command_ += static_cast<char>(std::tolower(ch));
    if (command_.size() > kLongestCommand) inCommand_ = false;
}

void ScreenManager::execute(const std::string& command) {
    if (command.starts_with("x:l="))
        load(command.substr(4));
    else if (command.starts_with("x:s="))
        show(command.substr(4));
}

void ScreenManager::load(std::string_view libraryName) {
    if (const Library* lib = BuiltInLibrary(libraryName)) library_ = lib;
}

void ScreenManager::show(std::string_view screenName) {
    if (!library_) return;
    const Screen* screen = library_->find(screenName);
    if (!screen) return;
    for (int i = 0; i < pc::kCells; ++i)
        video_.setCell(i, screen->cells[static_cast<std::size_t>(i)]);
}

}  // namespace screen_manager
