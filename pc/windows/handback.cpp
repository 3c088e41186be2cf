/*
 * Turns a handback into bytes and back. After a fixed first line come three numbers, each on a
 * line of its own, then two texts with their lengths before them, then two bytes for each screen
 * cell. The Put and Take helpers mirror each other, so both directions have to keep the same order
 * of fields.
 */
#include "pc/windows/handback.h"

#include <charconv>

namespace pc::windows {
namespace {

constexpr std::string_view kMagic = "DOGRUN2 handback 1\n";

void PutNumber(std::string& out, long long n) {
    out += std::to_string(n);
    out += '\n';
}
// The length goes first, so the text may itself hold line ends: "abc" becomes "3", a line end and
// "abc".
void PutText(std::string& out, std::string_view text) {
    PutNumber(out, static_cast<long long>(text.size()));
    out += text;
}

// The whole line has to be a number: an empty line or "12x" is refused, and then nothing is taken
// from the input.
std::optional<long long> TakeNumber(std::string_view& in) {
    const auto end = in.find('\n');
    long long n = 0;
    if (end == std::string_view::npos) return std::nullopt;
    const auto [ptr, ec] = std::from_chars(in.data(), in.data() + end, n);
    if (ec != std::errc() || ptr != in.data() + end) return std::nullopt;
    in.remove_prefix(end + 1);
    return n;
}
std::optional<std::string> TakeText(std::string_view& in) {
    const auto size = TakeNumber(in);
    if (!size || *size < 0 || static_cast<std::size_t>(*size) > in.size()) return std::nullopt;
    std::string text(in.substr(0, static_cast<std::size_t>(*size)));
    in.remove_prefix(static_cast<std::size_t>(*size));
    return text;
}

}  // namespace

std::string EncodeHandback(const Handback& h) {
    std::string out(kMagic);
    PutNumber(out, static_cast<int>(h.ending.kind));
    PutNumber(out, static_cast<int>(h.ending.next));
    PutNumber(out, h.ending.signal);
    PutText(out, h.ending.message);
    PutText(out, h.library);
    for (const Cell c : h.screen) {
        out += static_cast<char>(c.ch);
        out += static_cast<char>(c.attr);
    }
    return out;
}

std::optional<Handback> DecodeHandback(std::string_view in) {
    if (!in.starts_with(kMagic)) return std::nullopt;
    in.remove_prefix(kMagic.size());
    Handback h;
    const auto kind = TakeNumber(in), next = TakeNumber(in), signal = TakeNumber(in);
    auto message = TakeText(in), library = TakeText(in);
    // The values are checked together before use. A kind placed after scriptEnd would be refused,
    // and the rest must be exactly the screen, so bytes cut short or left over fail as well.
    if (!kind || *kind < 0 || *kind > static_cast<int>(Ending::Kind::scriptEnd) || !next ||
        (*next != 0 && *next != 1) || !signal || !message || !library ||
        in.size() != 2 * h.screen.size())
        return std::nullopt;
    h.ending.kind = static_cast<Ending::Kind>(*kind);
    h.ending.next = static_cast<Program>(*next);
    h.ending.signal = static_cast<int>(*signal);
    h.ending.message = std::move(*message);
    h.library = std::move(*library);
    for (std::size_t i = 0; i < h.screen.size(); ++i)
        h.screen[i] = Cell{static_cast<std::uint8_t>(in[2 * i]), static_cast<std::uint8_t>(in[2 * i + 1])};
    return h;
}

}  // namespace pc::windows
