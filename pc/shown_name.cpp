#include "pc/shown_name.h"

#include <cstdio>

namespace pc {
namespace {

// The length of the UTF-8 character at the start of `text` when it is one that a terminal
// shows, 0 for a control character or a byte that starts no character.
std::size_t PrintableLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    if (first < 0x20 || first == 0x7F) return 0;
    if (first < 0x80) return 1;
#ifdef _WIN32
    // Windows names its files in the ANSI code page, whose upper half is letters, not UTF-8.
    return 1;
#endif
    const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC2 ? 2 : 0;
    if (length == 0 || first > 0xF4 || text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    // U+0080 to U+009F, the C1 controls, are C2 80 to C2 9F; overlong and surrogate forms are no
    // characters.
    if (first == 0xC2 && byte(1) < 0xA0) return 0;
    if ((first == 0xE0 && byte(1) < 0xA0) || (first == 0xED && byte(1) >= 0xA0)) return 0;
    if ((first == 0xF0 && byte(1) < 0x90) || (first == 0xF4 && byte(1) >= 0x90)) return 0;
    return length;
}

// A byte inside $'...', as the shell reads it back.
std::string Escaped(unsigned char byte) {
    switch (byte) {
        case '\a':
            return "\\a";
        case '\b':
            return "\\b";
        case '\t':
            return "\\t";
        case '\n':
            return "\\n";
        case '\v':
            return "\\v";
        case '\f':
            return "\\f";
        case '\r':
            return "\\r";
        default: {
            char text[8];
            std::snprintf(text, sizeof text, "\\%03o", static_cast<unsigned>(byte));
            return text;
        }
    }
}

}  // namespace

std::string ShownName(std::string_view name) {
    bool plain = true;
    for (std::size_t i = 0; plain && i < name.size();) {
        const std::size_t length = PrintableLength(name.substr(i));
        plain = length > 0;
        i += length;
    }
    if (plain) return std::string(name);

    // Runs of printable characters in '...' (a quote as '\''), runs of the others in $'...';
    // as ls, an empty '' before a name that begins with the others.
    std::string shown = PrintableLength(name) == 0 ? "''" : "";
    for (std::size_t i = 0; i < name.size();) {
        const bool printable = PrintableLength(name.substr(i)) > 0;
        shown += printable ? "'" : "$'";
        while (i < name.size()) {
            const std::size_t length = PrintableLength(name.substr(i));
            if ((length > 0) != printable) break;
            if (!printable) {
                shown += Escaped(static_cast<unsigned char>(name[i++]));
            } else if (name[i] == '\'') {
                shown += "'\\''";
                ++i;
            } else {
                shown += name.substr(i, length);
                i += length;
            }
        }
        shown += "'";
    }
    return shown;
}

}  // namespace pc
