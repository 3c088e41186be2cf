/*
 * Sends each copy to one of two places, asking for the default printer anew at every call: the
 * file gets a copy only when there is no such printer, and a copy the printer fails to take is
 * reported as failed, not added to the file.
 */
#include "pc/windows/spooler_printer.h"

#include <windows.h>

#include "pc/windows/printout_file.h"
#include "pc/windows/spooler.h"

namespace pc::windows {
namespace {

// A printer's name as the program shows it.
std::string Utf8(const std::wstring& text) {
    // This first call only measures. With the length given, the count holds no terminating null;
    // an empty name gives 0 and so "".
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                        nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    if (n > 0)
        ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                              out.data(), n, nullptr, nullptr);
    return out;
}

}  // namespace

PrintResult SpoolerPrinter::print(std::string_view title, std::string_view bytes) {
    PrintResult r;
    const std::wstring printer = DefaultPrinter();
    if (printer.empty()) {
        r.printed = AppendToPrintout(dir_, bytes, r.why);
        if (r.printed) r.where = std::string("Added to ") + kPrintoutFile;
    } else {
        // The titles are plain ASCII ("Handicapper Rating Report").
        const std::wstring document(title.begin(), title.end());
        r.printed = PrintDocument(printer, document, bytes, r.why);
        // PrintDocument's reason lacks its subject, so the name goes before it.
        if (r.printed)
            r.where = "Printed on " + Utf8(printer);
        else
            r.why = Utf8(printer) + " " + r.why;
    }
    return r;
}

}  // namespace pc::windows
