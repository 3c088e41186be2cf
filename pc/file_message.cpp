#include "pc/file_message.h"

#include "pc/shown_name.h"

namespace pc {

std::string FileMessage(std::string_view before, const std::filesystem::path& file,
                        std::string_view after, std::size_t width) {
    constexpr std::string_view kCut = "...";
    const std::string path = ShownName(file.string());
    std::string_view shown = path;
    const std::size_t fixed = before.size() + after.size();
    if (fixed + shown.size() > width) {
        const std::size_t room = width > fixed + kCut.size() ? width - fixed - kCut.size() : 0;
        shown.remove_prefix(shown.size() - room);
        // Past the rest of a UTF-8 character whose first bytes were cut.
        while (!shown.empty() && (static_cast<unsigned char>(shown.front()) & 0xC0) == 0x80)
            shown.remove_prefix(1);
    }
    std::string message(before);
    if (shown.size() < path.size()) message += kCut;
    message += shown;
    message += after;
    if (message.size() > width) message.resize(width);
    return message;
}

}  // namespace pc
