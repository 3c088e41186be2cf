#pragma once
// The printout file: printout.txt in the program's directory, where copies go when no printer
// is set up. Each copy is added to its end, byte for byte as printed (CR LF line ends, form
// feeds), never overwriting what is there. The file may also be a named pipe or a link to a
// device such as a printer port; a reader or device that stops taking bytes is waited for as
// a printer is (see printer_wait.h), and one that takes nothing for `stallLimit` is a fault.
// A link is followed only where the kernel's protected-symlinks rule would follow it (the
// user's own link, or any outside a sticky folder that anyone may write to), whatever the
// system sets; another user's link there is a fault that names it.
//
// Another program may add its copies to the same file at the same time; the two take turns
// under an advisory lock (flock) on the file, held for the whole of a copy and for taking a
// failed copy out again, so that the file holds only whole copies and one program never takes
// away the other's.
#include <filesystem>
#include <string_view>

#include "pc/clock.h"
#include "pc/printer.h"
#include "pc/terminal/printer_wait.h"

namespace pc::terminal {

// `stepAside` is what Ctrl-Z does meanwhile (printer_wait.h).
PrintResult AppendToPrintout(const std::filesystem::path& file, std::string_view copy,
                             Duration stallLimit, const StepAside& stepAside = {});

}  // namespace pc::terminal
