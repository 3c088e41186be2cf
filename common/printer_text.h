#pragma once
// The text of a printed copy as the printer takes it: lines ended by carriage return and line
// feed, with the tab to a column.
#include <string>
#include <string_view>

namespace common {

class PrinterText {
public:
    // Adds text to the current line.
    void print(std::string_view text) { current_ += text; }
    // Pads the current line so that the next text starts at `column`; a line that already
    // holds that many characters is ended first.
    void tab(int column);
    // Ends the current line.
    void endLine();
    void line(std::string_view text) {
        print(text);
        endLine();
    }
    // The copy, its last line ended; the text starts afresh.
    std::string takeCopy();

private:
    std::string current_;
    std::string copy_;
};

}  // namespace common
