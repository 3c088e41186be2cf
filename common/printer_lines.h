#pragma once
// Lines of text to the printer, each ended by carriage return and line feed, with the tab to
// a column. A copy goes to the printer whole when it ends, and the prompt line says where it
// went. A fault does not end the program: the user is told why and chooses to try the copy
// again or to go on without it.
#include <string>
#include <string_view>

#include "common/colors.h"
#include "pc/pc.h"

namespace common {

class PrinterLines {
public:
    // `title` names the job for the print system; the printer's messages are shown in the
    // reverse of `colors`, as the programs' questions are.
    PrinterLines(pc::Pc& pc, std::string title, const ColorSet& colors)
        : pc_(pc), title_(std::move(title)), colors_(colors) {}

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
    // Ends the printed copy or selection and prints it.
    void endJob();

private:
    pc::Pc& pc_;
    std::string title_;
    ColorSet colors_;
    std::string current_;
    std::string job_;
};

}  // namespace common
