#include "handicapper/cards/csv_file.h"

#include <array>
#include <cstring>

namespace handicapper {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The characters that end an unquoted field or stand in its way.
constexpr std::array<bool, 256> kSpecial = [] {
    std::array<bool, 256> special{};
    for (const char c : {',', '"', '\r', '\n'}) special[static_cast<unsigned char>(c)] = true;
    return special;
}();

}  // namespace

CsvRead ReadCsv(std::string_view from) {
    CsvRead read;
    if (from.starts_with(kByteOrderMark)) from.remove_prefix(kByteOrderMark.size());
    read.text.assign(from.begin(), from.end());
    // A fault comes inside a record, which is left out.
    auto fail = [&](int at, std::string what) {
        read.records.pop_back();
        read.errorLine = at;
        read.error = std::move(what);
        return std::move(read);
    };
    char* const text = read.text.data();
    const std::size_t n = read.text.size();
    auto lineEnd = [&](std::size_t i) { return text[i] == '\r' || text[i] == '\n'; };
    // Past the line end at `i`: CR LF, LF or a lone CR.
    auto afterLineEnd = [&](std::size_t i) {
        return i + (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n' ? 2 : 1);
    };

    int line = 1;
    std::size_t i = 0;
    while (i < n) {
        if (lineEnd(i)) {  // a line with nothing on it
            i = afterLineEnd(i);
            ++line;
            continue;
        }
        CsvRecord& record = read.records.emplace_back();
        record.line = line;
        // The records of a card are as long as its header: room for that many fields at once.
        if (read.records.size() > 1) record.fields.reserve(read.records.front().fields.size());
        for (;;) {
            if (i < n && text[i] == '"') {
                // A quoted field: to the quote that is not doubled, line ends and all, written
                // without its quotes over the text it was read from.
                const int started = line;
                const std::size_t start = i + 1;
                std::size_t end = start;
                for (++i;;) {
                    const auto* const quote =
                        static_cast<const char*>(std::memchr(text + i, '"', n - i));
                    if (!quote) return fail(started, "a quoted field is not closed");
                    const auto at = static_cast<std::size_t>(quote - text);
                    for (std::size_t k = i; k < at; ++k)
                        if (text[k] == '\n' || (text[k] == '\r' && text[k + 1] != '\n')) ++line;
                    std::memmove(text + end, text + i, at - i);
                    end += at - i;
                    i = at + 1;
                    if (i < n && text[i] == '"') {
                        text[end++] = '"';
                        ++i;
                        continue;
                    }
                    break;
                }
                record.fields.emplace_back(text + start, end - start);
                if (i < n && text[i] != ',' && !lineEnd(i))
                    return fail(line, "text after the closing quote of a field");
            } else {
                std::size_t end = i;
                while (end < n && !kSpecial[static_cast<unsigned char>(text[end])]) ++end;
                if (end < n && text[end] == '"')
                    return fail(line, "a quote inside a field that does not start with one");
                record.fields.emplace_back(text + i, end - i);
                i = end;
            }
            if (i < n && text[i] == ',') {
                ++i;
                continue;
            }
            break;
        }
        if (i < n) {
            i = afterLineEnd(i);
            ++line;
        }
    }
    return read;
}

std::string TextCell(std::string_view text) {
    const std::size_t start = text.find_first_not_of('\'');
    const bool formula = start != std::string_view::npos &&
                         std::string_view("=+-@\t\r").find(text[start]) != std::string_view::npos;
    return formula ? "'" + std::string(text) : std::string(text);
}

std::string_view TextOfCell(std::string_view cell) {
    if (cell.starts_with('\'') && TextCell(cell.substr(1)) != cell.substr(1)) cell.remove_prefix(1);
    return cell;
}

void AddCsvField(std::string& line, std::string_view field, bool first) {
    if (!first) line += ',';
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        line.append(field);
        return;
    }
    line += '"';
    for (const char c : field) {
        if (c == '"') line += '"';
        line += c;
    }
    line += '"';
}

std::string CsvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t k = 0; k < fields.size(); ++k) AddCsvField(line, fields[k], k == 0);
    return line + "\r\n";
}

}  // namespace handicapper
