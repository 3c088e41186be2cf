#pragma once
// A printed copy as the pages of a printer that is drawn on (as Windows prints): the bytes that
// would go to the printer port, laid out as a line printer would print them. CR returns to the
// start of the line, LF goes down one line, a form feed ends the page; a page that is full
// goes on to the next. Other control codes print nothing.
#include <string>
#include <string_view>
#include <vector>

namespace pc::windows {

using PrintedPage = std::vector<std::wstring>;  // its lines, top down, in Unicode

// The pages of `bytes` (code page 437), each of at most `linesPerPage` lines. A form feed at
// the very end leaves no empty page behind it, nor do line ends after it; nothing at all
// prints no page.
std::vector<PrintedPage> PagesOf(std::string_view bytes, int linesPerPage);

}  // namespace pc::windows
