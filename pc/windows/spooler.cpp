#include "pc/windows/spooler.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <vector>

#include "pc/cell.h"
#include "pc/windows/print_pages.h"
#include "pc/windows/system_error.h"

namespace pc::windows {
namespace {

// The printer's device context and the font on it, given back however the printing ends.
struct PrinterCanvas {
    HDC dc = nullptr;
    HFONT font = nullptr;
    ~PrinterCanvas() {
        if (font) DeleteObject(font);
        if (dc) DeleteDC(dc);
    }
};

// A monospaced font whose `kCols` characters fill `width` device units; a character of such a
// font is about three fifths as wide as it is high.
HFONT FontFor(int width) {
    LOGFONTW font{};
    font.lfWidth = width / kCols;
    font.lfHeight = -(font.lfWidth * 5 / 3);
    font.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    font.lfQuality = PROOF_QUALITY;
    wcscpy(font.lfFaceName, L"Courier New");
    return CreateFontIndirectW(&font);
}

}  // namespace

std::wstring DefaultPrinter() {
    DWORD size = 0;
    GetDefaultPrinterW(nullptr, &size);
    if (size == 0) return L"";
    std::vector<wchar_t> name(size);
    if (!GetDefaultPrinterW(name.data(), &size)) return L"";
    return name.data();
}

bool PrintDocument(const std::wstring& printer, std::wstring_view title, std::string_view bytes,
                   std::string& why) {
    PrinterCanvas canvas;
    canvas.dc = CreateDCW(L"WINSPOOL", printer.c_str(), nullptr, nullptr);
    if (!canvas.dc) {
        why = "cannot reach the printer: " + LastSystemMessage();
        return false;
    }
    const int width = GetDeviceCaps(canvas.dc, HORZRES), height = GetDeviceCaps(canvas.dc, VERTRES);
    canvas.font = FontFor(width);
    if (!canvas.font || !SelectObject(canvas.dc, canvas.font)) {
        why = "the printer has no monospaced font";
        return false;
    }
    TEXTMETRICW metrics{};
    GetTextMetricsW(canvas.dc, &metrics);
    const int lineHeight = std::max<int>(1, metrics.tmHeight + metrics.tmExternalLeading);
    const std::vector<PrintedPage> pages = PagesOf(bytes, std::max(1, height / lineHeight));

    const std::wstring name(title);
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = name.c_str();
    if (StartDocW(canvas.dc, &document) <= 0) {
        why = "the printer refused the document: " + LastSystemMessage();
        return false;
    }
    for (const PrintedPage& page : pages) {
        bool drawn = StartPage(canvas.dc) > 0;
        // Some printer drivers put the default font back at every page.
        SelectObject(canvas.dc, canvas.font);
        for (std::size_t row = 0; drawn && row < page.size(); ++row)
            drawn = page[row].empty() ||
                    TextOutW(canvas.dc, 0, static_cast<int>(row) * lineHeight, page[row].data(),
                             static_cast<int>(page[row].size()));
        if (!drawn || EndPage(canvas.dc) <= 0) {
            why = "the printer stopped part way: " + LastSystemMessage();
            AbortDoc(canvas.dc);
            return false;
        }
    }
    if (EndDoc(canvas.dc) <= 0) {
        why = "the printer did not take the document: " + LastSystemMessage();
        return false;
    }
    return true;
}

}  // namespace pc::windows
