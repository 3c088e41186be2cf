#pragma once
// The Tallbrook Handicapper, DOGRUN2: one object holding everything the program keeps for the
// whole run. Start-up shows the title, then the main menu runs in a loop; every function of
// the menu returns to that loop, which draws the menu afresh.
#include <cstdint>
#include <string>

#include "common/colors.h"
#include "pc/pc.h"
#include "screen/window_stack.h"

namespace handicapper {

class Handicapper {
  public:
    explicit Handicapper(pc::Pc& pc);

    // Runs until the user quits or starts the Stakewise.
    void run();

    // Set from cap.cfg at start-up and by "SET MONITOR TYPE".
    common::MonitorKind monitorKind = common::MonitorKind::monochrome;
    common::ColorSet colors;
    // The dogs listed for the race now being handicapped; none when the menu is shown.
    std::int16_t dogCount = 0;

    // Fixed texts of the report, the prompt line and the field help.
    const std::string doubleRule = std::string(75, '=');
    const std::string singleRule = std::string(75, '-');
    const std::string blankRow = std::string(78, ' ');
    const std::string quote = "\"";

  private:
    void startUp();
    void showTitle();
    // Draws the main menu and returns the chosen item, 1 to 4.
    int mainMenu();
    void handicapRace();
    void setMonitorType();
    void theStakewise();
    [[noreturn]] void quitProgram();

    // Reads cap.cfg into the monitor kind and colours, applies them and clears the screen.
    void readConfiguration();
    // The normal colours and border, the cursor hidden at the top left, the screen cleared.
    void freshScreen();

    pc::Pc& pc_;
    screen::WindowStack windows_;
};

}  // namespace handicapper
