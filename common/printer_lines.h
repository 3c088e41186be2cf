#pragma once
// Lines of text to the printer (printer_text.h). A copy goes to the printer whole when it
// ends, and the prompt line says where it went. A fault does not end the program: the user is
// told why and chooses to try the copy again or to go on without it.
#include <string>
#include <string_view>

#include "common/colors.h"
#include "common/printer_text.h"
#include "pc/pc.h"

namespace common {

// Prints the bytes of one copy as a job named `title` for the print system; the printer's
// messages are shown in the reverse of `colors`, as the programs' questions are.
void PrintCopy(pc::Pc& pc, std::string_view title, const ColorSet& colors, std::string_view bytes);

class PrinterLines : public PrinterText {
public:
    PrinterLines(pc::Pc& pc, std::string title, const ColorSet& colors)
        : pc_(pc), title_(std::move(title)), colors_(colors) {}

    // Ends the printed copy or selection and prints it.
    void endJob() { PrintCopy(pc_, title_, colors_, takeCopy()); }

private:
    pc::Pc& pc_;
    std::string title_;
    ColorSet colors_;
};

}  // namespace common
