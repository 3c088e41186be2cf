#pragma once
// Comma-separated values as a spreadsheet writes and reads them (RFC 4180): records of fields
// separated by commas, a field in double quotes when it holds a comma, a quote or a line end,
// a quote inside it doubled.
#include <string>
#include <string_view>
#include <vector>

namespace handicapper {

struct CsvRecord {
    int line = 0;  // the line of the file on which the record starts, from 1
    std::vector<std::string_view> fields;  // in the text of the read that holds the record
};

// The records of a text, read from a copy of the text that the read holds, each quoted field
// in it as it reads, without its quotes: the fields are parts of it, so a read is moved,
// never copied.
struct CsvRead {
    CsvRead() = default;
    CsvRead(CsvRead&&) = default;
    CsvRead& operator=(CsvRead&&) = default;

    std::vector<CsvRecord> records;
    int errorLine = 0;  // 0 when the whole text was read
    std::string error;
    std::vector<char> text;
};

// Reads the records of a text. A UTF-8 byte-order mark at its start is skipped; CR LF, LF and
// a lone CR all end a record outside quotes; a line with nothing on it is no record.
CsvRead ReadCsv(std::string_view text);

// One record as a line of the file, ended by CR LF.
std::string CsvLine(const std::vector<std::string>& fields);

// Appends a field to a line as CsvLine writes it, after a comma unless it is the line's first.
void AddCsvField(std::string& line, std::string_view field, bool first = false);

// A text the program writes as a cell that a spreadsheet shows as text, never runs as a
// formula: one that begins with =, +, -, @, a tab or a carriage return gets a leading
// apostrophe, the spreadsheets' mark of a text, and so does one whose apostrophes at its start
// stand before such a character ("'-5" is written "''-5"). Numbers are no texts: a negative
// number is written as it is.
std::string TextCell(std::string_view text);

// The text of a cell of a card: the apostrophe that TextCell put before it taken off. An
// apostrophe before any other character ("'O'BRIEN") is the text's own and kept.
std::string_view TextOfCell(std::string_view cell);

}  // namespace handicapper
