#pragma once
// cap.cfg, the one-line file in the current directory that records the monitor type: "C" for a
// colour monitor or "M" for a monochrome one, followed by CR LF. Both programs read it; only
// the handicapper writes it.
#include "common/colors.h"
#include "pc/pc.h"

namespace handicapper {

// The monitor kind recorded in cap.cfg; a missing file is created holding "M" first. Only a
// first item (the first line up to a comma) of exactly "C" means colour. A file that is there
// but cannot be read, or holds nothing, stops the program with a message saying what to do.
common::MonitorKind ReadCapCfg(pc::Pc& pc);

// Makes `letter` ("C" or "M") the file's one line. When that fails the program stops; the old
// file is left as it was.
void WriteCapCfg(pc::Pc& pc, char letter);

}  // namespace handicapper
