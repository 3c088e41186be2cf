#include "handicapper/cards/odds_cfg.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "common/blanks.h"

namespace handicapper {
namespace {

// More than the file is meant to hold; a file of junk is read no further.
constexpr std::size_t kReadLimit = std::size_t{64} * 1024;

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The name of a name=value line, or empty for another line.
std::string_view NameOf(std::string_view line) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return {};
    return common::Trim(line.substr(0, equals));
}

std::string_view ValueOf(std::string_view line) {
    return common::Trim(line.substr(line.find('=') + 1));
}

template <typename T>
bool Parse(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

bool IsIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != 4 && i != 7 && (text[i] < '0' || text[i] > '9')) return false;
    return true;
}

std::string ShortestText(double value) {
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end);
}

}  // namespace

OddsCfgRead ReadOddsCfg(const pc::Files& files) {
    OddsCfgRead read;
    const auto r = files.read(kOddsCfg, kReadLimit);
    if (r.status == pc::Files::ReadResult::Status::missing) return read;
    if (r.status != pc::Files::ReadResult::Status::ok) {
        read.fault = std::string(kOddsCfg) + ": " + r.why;
        return read;
    }
    BetaInForce found;
    bool haveBeta = false;
    const std::vector<std::string> lines = Lines(r.content);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view name = NameOf(lines[i]), value = ValueOf(lines[i]);
        auto fault = [&](const std::string& what) {
            read.fault = std::string(kOddsCfg) + ": line " + std::to_string(i + 1) + ": \"" +
                         std::string(value) + "\" " + what;
        };
        if (name == "beta") {
            // A beta beyond 1 makes a point of rating worth more than e to one: no fit on
            // ratings of 12 to 144 comes near it, so such a figure is a slip of the hand.
            if (!Parse(value, found.beta) || !std::isfinite(found.beta) ||
                std::fabs(found.beta) > 1) {
                fault("is not a number from -1 to 1 for beta");
                return read;
            }
            haveBeta = true;
        } else if (name == "races") {
            if (!Parse(value, found.races) || found.races == 0) {
                fault("is not a number of races");
                return read;
            }
        } else if (name == "date") {
            // The day of the fit is for the user to read; one malformed tells of a file
            // edited by hand, whose beta may be wrong too.
            if (!IsIsoDate(value)) {
                fault("is not a date YYYY-MM-DD");
                return read;
            }
        }
    }
    if (haveBeta) read.settings = found;
    return read;
}

bool SaveOddsCfg(const pc::Files& files, double beta, std::size_t races, std::string_view date,
                 std::string& why) {
    const auto r = files.read(kOddsCfg, kReadLimit);
    if (r.status == pc::Files::ReadResult::Status::failed) {
        why = r.why;
        return false;
    }
    if (r.status == pc::Files::ReadResult::Status::ok && r.content.size() >= kReadLimit) {
        why = "it is longer than " + std::to_string(kReadLimit) + " bytes";
        return false;
    }
    const std::pair<std::string_view, std::string> settings[] = {{"beta", ShortestText(beta)},
                                                                 {"races", std::to_string(races)},
                                                                 {"date", std::string(date)}};
    bool written[std::size(settings)] = {};
    std::string text;
    for (const std::string& line : Lines(r.content)) {
        std::size_t s = 0;
        while (s < std::size(settings) && NameOf(line) != settings[s].first) ++s;
        if (s == std::size(settings)) {
            text += line + "\r\n";
        } else if (!written[s]) {
            text += std::string(settings[s].first) + "=" + settings[s].second + "\r\n";
            written[s] = true;
        }
    }
    for (std::size_t s = 0; s < std::size(settings); ++s)
        if (!written[s]) text += std::string(settings[s].first) + "=" + settings[s].second + "\r\n";
    return files.replace(kOddsCfg, text, why);
}

std::string BetaText(double beta) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", beta);
    return text;
}

std::string BetaInForceText(const BetaInForce& beta) {
    std::string text = "beta " + BetaText(beta.beta) + ", ";
    if (beta.given) return text + "given";
    if (beta.races == 0) return text + "default";
    return text + "fitted on " + std::to_string(beta.races) +
           (beta.races == 1 ? " race" : " races");
}

}  // namespace handicapper
