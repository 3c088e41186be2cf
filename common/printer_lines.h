#pragma once
// Lines of text to the printer, each ended by carriage return and line feed, with the tab to
// a column. A fault reported by the printer stops the program with a message.
#include <string>
#include <string_view>

#include "pc/pc.h"

namespace common {

class PrinterLines {
public:
    explicit PrinterLines(pc::Pc& pc) : pc_(pc) {}

    // Adds text to the current line.
    void print(std::string_view text) { current_ += text; }
    // Pads the current line so that the next text starts at `column`; a line that already
    // holds that many characters is ended first.
    void tab(int column);
    // Sends the current line with its line end.
    void endLine();
    void line(std::string_view text) {
        print(text);
        endLine();
    }
    // Ends the printed copy or selection.
    void endJob();

private:
    [[noreturn]] void fault(const std::string& why);

    pc::Pc& pc_;
    std::string current_;
};

}  // namespace common
