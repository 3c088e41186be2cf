// The monitor type: reading it from cap.cfg, and menu choice "SET MONITOR TYPE".
#include <cctype>
#include <string>

#include "common/prompt_line.h"
#include "handicapper/cap_cfg.h"
#include "handicapper/handicapper.h"

namespace handicapper {

void Handicapper::readConfiguration() {
    monitorKind = ReadCapCfg(pc_);
    colors = common::ColorSetFor(monitorKind);
    pc_.console().color(colors.textFore, colors.textBack, colors.borderColor);
    pc_.console().cls();
}

void Handicapper::setMonitorType() {
    pc_.console().cls();
    common::PrintCentred(pc_, 10, "Do you have a (C)olor or (M)onochrome monitor? (C or M)");
    char letter = 0;
    while (letter != 'C' && letter != 'M') {
        // Any other key is ignored without a sound; the question stays.
        const std::string key = pc_.keyboard().waitKey();
        if (key.size() == 1)
            letter = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    }
    WriteCapCfg(pc_, letter);
    readConfiguration();
}

}  // namespace handicapper
