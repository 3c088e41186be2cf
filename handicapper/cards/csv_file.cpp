#include "handicapper/cards/csv_file.h"

namespace handicapper {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

CsvRead ReadCsv(std::string_view text) {
    CsvRead read;
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    int line = 1;
    CsvRecord record;
    std::string field;
    bool fieldStarted = false;  // something of the record stands on its line
    bool atFieldStart = true;
    auto endField = [&] {
        record.fields.push_back(std::move(field));
        field.clear();
        atFieldStart = true;
    };
    auto endRecord = [&] {
        if (fieldStarted || !record.fields.empty()) {
            endField();
            read.records.push_back(std::move(record));
        }
        record = CsvRecord{};
        fieldStarted = false;
        atFieldStart = true;
    };
    auto fail = [&](int at, std::string what) {
        read.errorLine = at;
        read.error = std::move(what);
        return read;
    };

    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (!fieldStarted && record.fields.empty()) record.line = line;
        if (c == '\r' || c == '\n') {
            i += c == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
            endRecord();
            ++line;
            continue;
        }
        if (c == ',') {
            endField();
            fieldStarted = true;
            ++i;
            continue;
        }
        if (c == '"' && atFieldStart) {
            // A quoted field: to the quote that is not doubled.
            const int started = line;
            for (++i;; ++i) {
                if (i >= text.size()) return fail(started, "a quoted field is not closed");
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (text[i] == '\n' ||
                    (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
                    ++line;
                field += text[i];
            }
            fieldStarted = true;
            atFieldStart = false;
            if (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n')
                return fail(line, "text after the closing quote of a field");
            continue;
        }
        if (c == '"') return fail(line, "a quote inside a field that does not start with one");
        field += c;
        fieldStarted = true;
        atFieldStart = false;
        ++i;
    }
    endRecord();
    return read;
}

std::string TextCell(std::string_view text) {
    const std::size_t start = text.find_first_not_of('\'');
    const bool formula = start != std::string_view::npos &&
                         std::string_view("=+-@\t\r").find(text[start]) != std::string_view::npos;
    return formula ? "'" + std::string(text) : std::string(text);
}

std::string TextOfCell(std::string_view cell) {
    if (cell.starts_with('\'') && TextCell(cell.substr(1)) != cell.substr(1)) cell.remove_prefix(1);
    return std::string(cell);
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
