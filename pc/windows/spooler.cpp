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
    // GDI's calls do not all set the last error when they fail, and a stale one from inside
    // the system would be told instead: it is cleared before each call, and a reason is added
    // only where the call gave one.
    const auto fault = [&why](const char* what) {
        const DWORD error = GetLastError();
        why = what;
        if (error != ERROR_SUCCESS) why += ": " + SystemMessage(error);
        return false;
    };
    PrinterCanvas canvas;
    SetLastError(ERROR_SUCCESS);
    canvas.dc = CreateDCW(L"WINSPOOL", printer.c_str(), nullptr, nullptr);
    if (!canvas.dc) return fault("cannot be reached");
    const int width = GetDeviceCaps(canvas.dc, HORZRES), height = GetDeviceCaps(canvas.dc, VERTRES);
    canvas.font = FontFor(width);
    if (!canvas.font || !SelectObject(canvas.dc, canvas.font)) {
        why = "has no monospaced font";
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
    SetLastError(ERROR_SUCCESS);
    if (StartDocW(canvas.dc, &document) <= 0) return fault("refused the document");
    for (const PrintedPage& page : pages) {
        SetLastError(ERROR_SUCCESS);
        bool drawn = StartPage(canvas.dc) > 0;
        // Some printer drivers put the default font back at every page.
        SelectObject(canvas.dc, canvas.font);
        for (std::size_t row = 0; drawn && row < page.size(); ++row)
            drawn = page[row].empty() ||
                    TextOutW(canvas.dc, 0, static_cast<int>(row) * lineHeight, page[row].data(),
                             static_cast<int>(page[row].size()));
        if (!drawn || EndPage(canvas.dc) <= 0) {
            fault("stopped part way");
            AbortDoc(canvas.dc);
            return false;
        }
    }
    SetLastError(ERROR_SUCCESS);
    if (EndDoc(canvas.dc) <= 0) return fault("did not take the document");
    return true;
}

}  // namespace pc::windows
