#pragma once
// A file's name as the programs print it, on a terminal, in a message or on the screen's
// bottom row: a name that holds a control character (an escape, a line end, a byte that is no
// UTF-8, a C1 control such as U+009B) would act on the terminal it is printed to, setting its
// title or colours, so such a name is shown as ls shows it in a terminal, in the shell's
// quoting: 'races/x'$'\033'']0;title'$'\a''.csv'. It names the file to a shell that is given
// it, and shows every character. Any other name is shown as it is, blanks and all. On Windows,
// whose names are in the ANSI code page, only the control characters of ASCII count.
#include <string>
#include <string_view>

namespace pc {

std::string ShownName(std::string_view name);

}  // namespace pc
