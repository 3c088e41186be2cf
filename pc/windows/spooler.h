#pragma once
// Printing through the Windows print spooler: one printed copy is one document, drawn with GDI
// in a monospaced font sized so that 80 columns fill the width of the page.
#include <string>
#include <string_view>

namespace pc::windows {

// The user's default printer, "" when there is none.
std::wstring DefaultPrinter();

// Prints `bytes` (a copy as the printer port would have had it, code page 437) as the document
// `title` on `printer`. False, with the reason as said of the printer ("refused the document:
// Access is denied"), when it could not; a document that fails part way is taken back, so
// that nothing of it prints.
bool PrintDocument(const std::wstring& printer, std::wstring_view title, std::string_view bytes,
                   std::string& why);

}  // namespace pc::windows
