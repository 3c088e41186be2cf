#include "screen_manager/screen_file.h"

#include <cctype>
#include <map>
#include <optional>
#include <vector>

#include "pc/console.h"
#include "pc/cp437.h"

namespace screen_manager {
namespace {

std::string Upper(std::string_view s) {
    std::string u(s);
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

struct Lines {
    std::vector<std::string_view> lines;
    std::size_t next = 0;
    explicit Lines(std::string_view text) {
        while (!text.empty()) {
            const auto nl = text.find('\n');
            lines.push_back(text.substr(0, nl));
            text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        }
    }
    int number() const { return static_cast<int>(next); }  // 1-based number of the last taken
    // The next line that is not empty, trimmed on the right; comments are skipped where
    // they may stand, at the head of the file.
    std::optional<std::string_view> take(bool comments = false) {
        while (next < lines.size()) {
            const std::string_view l = TrimRight(lines[next++]);
            if (l.empty() || (comments && l.front() == '#')) continue;
            return l;
        }
        return std::nullopt;
    }
    // The next line as it stands, for the rows of a layer (no comments there).
    std::optional<std::string_view> takeRow() {
        if (next >= lines.size()) return std::nullopt;
        return TrimRight(lines[next++]);
    }
};

// Parses "K = F on B" into the key and the attribute.
std::optional<std::pair<char, std::uint8_t>> ParseLegend(std::string_view l, std::string& why) {
    auto skipBlanks = [&] {
        while (!l.empty() && (l.front() == ' ' || l.front() == '\t')) l.remove_prefix(1);
    };
    auto number = [&](int lo, int hi) -> std::optional<int> {
        skipBlanks();
        int v = 0, digits = 0;
        while (!l.empty() && std::isdigit(static_cast<unsigned char>(l.front())) && digits < 3) {
            v = v * 10 + (l.front() - '0');
            l.remove_prefix(1);
            ++digits;
        }
        if (digits == 0 || v < lo || v > hi) return std::nullopt;
        return v;
    };
    skipBlanks();
    if (l.empty() || static_cast<unsigned char>(l.front()) > 126) {
        why = "a legend line needs a key character (plain ASCII)";
        return std::nullopt;
    }
    const char key = l.front();
    l.remove_prefix(1);
    skipBlanks();
    if (l.empty() || l.front() != '=') {
        why = "a legend line reads: key = foreground on background";
        return std::nullopt;
    }
    l.remove_prefix(1);
    const auto fore = number(0, 31);
    skipBlanks();
    if (!fore || l.substr(0, 2) != "on") {
        why = "the foreground must be 0 to 31, followed by \"on\"";
        return std::nullopt;
    }
    l.remove_prefix(2);
    const auto back = number(0, 7);
    if (!back || (!l.empty() && l.front() != ' ' && l.front() != '\t')) {
        why = "the background must be 0 to 7";
        return std::nullopt;
    }
    return std::pair{key, pc::ClippedAttribute(*fore, *back)};
}

// The 80 code points between the bars of a layer row.
std::optional<std::vector<char32_t>> RowBetweenBars(std::string_view l, std::string& why) {
    std::vector<char32_t> points;
    while (!l.empty()) {
        auto cp = pc::TakeUtf8(l);
        if (!cp) {
            why = "the row is not valid UTF-8";
            return std::nullopt;
        }
        points.push_back(*cp);
    }
    if (points.size() < 2 || points.front() != U'|' || points.back() != U'|') {
        why = "a row starts and ends with \"|\"";
        return std::nullopt;
    }
    points.erase(points.begin());
    points.pop_back();
    if (points.size() != pc::kCols) {
        why = "the row has " + std::to_string(points.size()) +
              " characters between the bars; it must have 80";
        return std::nullopt;
    }
    return points;
}

}  // namespace

std::string ScreenNameOf(std::string_view fileName) {
    const auto slash = fileName.find_last_of("/\\");  // Windows names folders with either
    if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
    std::string name = Upper(fileName);
    if (name.size() > 4 && name.ends_with(".SCR")) name.resize(name.size() - 4);
    return name;
}

std::variant<ScreenCells, ScreenFileError> ParseScreenFile(std::string_view fileName,
                                                           std::string_view content) {
    Lines in(content);
    auto error = [&](std::string message) {
        return ScreenFileError{std::string(fileName), in.number(), std::move(message)};
    };
    ScreenCells cells;

    auto l = in.take(true);
    if (!l || *l != "legend") return error("the file must begin with \"legend\"");
    std::map<char, std::uint8_t> legend;
    for (;;) {
        l = in.take();
        if (!l) return error("\"text\" is missing");
        if (*l == "text") break;
        std::string why;
        auto entry = ParseLegend(*l, why);
        if (!entry) return error(why);
        if (!legend.emplace(entry->first, entry->second).second)
            return error(std::string("the key '") + entry->first + "' is defined twice");
    }
    if (legend.empty()) return error("the legend defines no colours");

    for (std::size_t row = 0; row < pc::kRows; ++row) {
        l = in.takeRow();
        if (!l) return error("the text has " + std::to_string(row) + " rows; it needs 25");
        std::string why;
        auto points = RowBetweenBars(*l, why);
        if (!points) return error(why);
        for (std::size_t col = 0; col < pc::kCols; ++col) {
            const auto code = pc::UnicodeToCp437((*points)[col]);
            if (!code)
                return error("column " + std::to_string(col + 1) +
                             " holds a character that code page 437 does not have");
            cells[row * pc::kCols + col].ch = *code;
        }
    }
    l = in.take();
    if (!l || *l != "attributes") return error("\"attributes\" must follow the 25 text rows");
    for (std::size_t row = 0; row < pc::kRows; ++row) {
        l = in.takeRow();
        if (!l) return error("the attributes have " + std::to_string(row) + " rows; they need 25");
        std::string why;
        auto points = RowBetweenBars(*l, why);
        if (!points) return error(why);
        for (std::size_t col = 0; col < pc::kCols; ++col) {
            const char32_t key = (*points)[col];
            const auto it = key < 127 ? legend.find(static_cast<char>(key)) : legend.end();
            if (it == legend.end())
                return error("column " + std::to_string(col + 1) +
                             " holds a key that the legend does not define");
            cells[row * pc::kCols + col].attr = it->second;
        }
    }
    l = in.take();
    if (!l || *l != "end") return error("\"end\" must follow the 25 attribute rows");
    if (in.take()) return error("nothing may follow \"end\"");
    return cells;
}

}  // namespace screen_manager
