#include "handicapper/cards/csv_file.h"

#include <array>

namespace handicapper {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The characters that end an unquoted field or stand in its way.
constexpr std::array<bool, 256> kSpecial = [] {
    std::array<bool, 256> special{};
    for (const unsigned char c : {',', '"', '\r', '\n'}) special[c] = true;
    return special;
}();

}  // namespace

CsvRead ReadCsv(std::string_view text) {
    CsvRead read;
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    auto fail = [&](int at, std::string what) {
        read.errorLine = at;
        read.error = std::move(what);
        return read;
    };
    const std::size_t n = text.size();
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
        CsvRecord record;
        record.line = line;
        // The records of a card are as long as its header: room for that many fields at once.
        if (!read.records.empty()) record.fields.reserve(read.records.front().fields.size());
        for (;;) {
            if (i < n && text[i] == '"') {
                std::string& field = record.fields.emplace_back();
                // A quoted field: to the quote that is not doubled, line ends and all.
                const int started = line;
                for (++i;;) {
                    const std::size_t quote = text.find('"', i);
                    if (quote == std::string_view::npos)
                        return fail(started, "a quoted field is not closed");
                    for (std::size_t k = i; k < quote; ++k)
                        if (text[k] == '\n' || (text[k] == '\r' && text[k + 1] != '\n')) ++line;
                    field.append(text.data() + i, quote - i);
                    i = quote + 1;
                    if (i < n && text[i] == '"') {
                        field += '"';
                        ++i;
                        continue;
                    }
                    break;
                }
                if (i < n && text[i] != ',' && !lineEnd(i))
                    return fail(line, "text after the closing quote of a field");
            } else {
                std::size_t end = i;
                while (end < n && !kSpecial[static_cast<unsigned char>(text[end])]) ++end;
                if (end < n && text[end] == '"')
                    return fail(line, "a quote inside a field that does not start with one");
                record.fields.emplace_back(text.data() + i, end - i);
                i = end;
            }
            if (i < n && text[i] == ',') {
                ++i;
                continue;
            }
            break;
        }
        read.records.push_back(std::move(record));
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

std::string CsvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k) line += ',';
        const std::string& f = fields[k];
        if (f.find_first_of(",\"\r\n") == std::string::npos) {
            line += f;
            continue;
        }
        line += '"';
        for (const char c : f) {
            if (c == '"') line += '"';
            line += c;
        }
        line += '"';
    }
    return line + "\r\n";
}

}  // namespace handicapper
