#include "pc/windows/print_pages.h"

#include <algorithm>

#include "pc/cp437.h"

namespace pc::windows {

std::vector<PrintedPage> PagesOf(std::string_view bytes, int linesPerPage) {
    std::vector<PrintedPage> pages;
    PrintedPage page;
    std::size_t line = 0, column = 0;
    bool overflowed = false;  // the last page ended full, and nothing has come since
    const auto endPage = [&] {
        pages.push_back(std::move(page));
        page.clear();
        line = 0;
    };
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code == '\f') {
            // A form feed just after a full page has gone on to the next one has nothing to end.
            if (!overflowed) endPage();
            overflowed = false;
            column = 0;
            continue;
        }
        if (code == '\r') {
            column = 0;
            continue;
        }
        if (code == '\n') {
            overflowed = false;
            if (++line == static_cast<std::size_t>(std::max(linesPerPage, 1))) {
                endPage();
                overflowed = true;
            }
            continue;
        }
        if (code < 32 || code == 127) continue;
        overflowed = false;
        if (page.size() <= line) page.resize(line + 1);
        std::wstring& text = page[line];
        if (text.size() <= column) text.resize(column + 1, L' ');
        text[column++] = static_cast<wchar_t>(Cp437ToUnicode(code));
    }
    // Line ends after the last text only move the paper of a line printer; a page of nothing
    // else would come out of this printer as a blank sheet (the report ends so).
    if (!page.empty()) endPage();
    return pages;
}

}  // namespace pc::windows
