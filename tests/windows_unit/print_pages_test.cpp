/*
 * Feeds printer bytes and a page length to PagesOf and compares the pages it returns, line by
 * line, with those expected. The comparison is exact, so an extra empty page or line at the end
 * fails too.
 */
#include "pc/windows/print_pages.h"

#include <gtest/gtest.h>

namespace {

using pc::windows::PagesOf;
using Pages = std::vector<pc::windows::PrintedPage>;

// CR and LF act apart: in "ABC\rX" the X lands in column one and gives "XBC", while in "AB\nC" the
// C stays in the third column and gets two spaces before it. The pound sign's literal is split
// before the 5, which is a hex digit and would otherwise join the escape.
TEST(PrintPages, LinesAndPagesAsALinePrinterPrintsThem) {
    struct Case {
        const char* what;
        std::string bytes;
        int linesPerPage;
        Pages pages;
    } cases[] = {
        {"nothing prints no page", "", 60, {}},
        {"CR LF ends a line", "AB\r\nCD\r\n", 60, {{L"AB", L"CD"}}},
        {"a blank line stays", "A\r\n\r\nB\r\n", 60, {{L"A", L"", L"B"}}},
        {"the last line needs no line end", "A\r\nB", 60, {{L"A", L"B"}}},
        {"a form feed ends the page", "A\r\n\fB\r\n", 60, {{L"A"}, {L"B"}}},
        {"a form feed at the end leaves no empty page", "A\r\nB\r\n\f", 60, {{L"A", L"B"}}},
        {"nor do line ends after it, as the report ends", "A\r\n\f\r\n", 60, {{L"A"}}},
        {"blank lines after a full page print none", "1\r\n2\r\n\r\n", 2, {{L"1", L"2"}}},
        {"two form feeds: an empty page between", "A\f\fB", 60, {{L"A"}, {}, {L"B"}}},
        {"a full page goes on to the next", "1\r\n2\r\n3\r\n", 2, {{L"1", L"2"}, {L"3"}}},
        {"a form feed after a full page ends no other", "1\r\n2\r\n\f3", 2, {{L"1", L"2"}, {L"3"}}},
        {"CR alone prints over the line", "ABC\rX\r\n", 60, {{L"XBC"}}},
        {"LF alone keeps the column", "AB\nC\r\n", 60, {{L"AB", L"  C"}}},
        {"code page 437 in Unicode", "\xC9\xCD\xBB \x9C""5\r\n", 60, {{L"\u2554\u2550\u2557 \u00A35"}}},
        {"other control codes print nothing", "A\a\tB\x1b\r\n", 60, {{L"AB"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(PagesOf(c.bytes, c.linesPerPage), c.pages) << c.what;
}

}  // namespace
