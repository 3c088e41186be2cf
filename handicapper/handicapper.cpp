/*
 * Drives the program from the title to the goodbye. Start-up reads the configuration and shows the
 * title; then run shows the menu, hands the chosen number to one function and shows the menu again
 * when that function returns. The colours and monitor kind held in the object are shared by these
 * screens, and choosing a monitor type changes them for the next menu.
 */
#include "handicapper/handicapper.h"

#include <chrono>

#include "common/bar_menu.h"
#include "common/screen_command.h"

namespace handicapper {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kTitleTune = "T200;L8;O2;G;O3;C;E;L4;G;L8;G;G;L8;E;E;E;C;E;C;L2;O2;G";

}  // namespace

Handicapper::Handicapper(pc::Pc& pc)
    : pc_(pc), windows_(pc), forms_(pc, colors, raceInfo, dogForm) {}

void Handicapper::run() {
    startUp();
    for (;;) {
        switch (mainMenu()) {
            case 1:
                handicapRace();
                break;
            case 2:
                setMonitorType();
                break;
            case 3:
                theStakewise();
                break;
            case 4:
                // No break is needed: quitProgram does not return.
                quitProgram();
        }
    }
}

void Handicapper::startUp() {
    // The PC here is always in its 80 by 25 text mode, without a function-key line to hide.
    common::SendScreenCommand(pc_, "~x:l=dogrun2/");
    pc_.console().color(7, 0, 0);
    pc_.console().cls();
    // This must come before the title, which picks its window colours by monitorKind.
    readConfiguration();
    showTitle();
}

void Handicapper::showTitle() {
    const bool colour = monitorKind == common::MonitorKind::colour;
    windows_.WOPEN(3, 6, 7, 40, colour ? common::MKATTR(7, 4) : common::MKATTR(0, 7),
                   screen::kDouble, screen::kShadowLeft, 1);
    windows_.WCENTER(1, "Quarrystone");
    windows_.WCENTER(3, "Software");
    windows_.WCENTER(5, "Proudly Presents...");
    pc_.clock().wait(2s);

    // The first window is still open beneath this one.
    windows_.WOPEN(12, 25, 9, 40, colour ? common::MKATTR(4, 7) : common::MKATTR(0, 7),
                   screen::kDouble, screen::kShadowLeft, 1);
    windows_.WCENTER(1, "The Tallbrook Handicapper");
    windows_.WCENTER(3, "For Greyhounds");
    windows_.WCENTER(5, "Program by Quarrystone Software");
    windows_.WCENTER(7, "Handicapping method by Tallbrook");
    pc_.speaker().play(kTitleTune);
    pc_.clock().wait(3s);

    // One removal for each of the two windows opened above.
    windows_.WREMOVE();
    windows_.WREMOVE();
}

int Handicapper::mainMenu() {
    // AddDog goes on from the count, so without this the next race would add to the dogs of the
    // last one. The old entries may stay, as AddDog sets every field of the entry it takes.
    dogs.dogCount = 0;
    freshScreen();
    common::SendScreenCommand(
        pc_, monitorKind == common::MonitorKind::colour ? "~x:s=hounmen2/" : "~x:s=hounmen1/");

    pc_.console().color(colors.textFore, colors.textBack, colors.borderColor);
    // The order of the items gives the numbers that run switches on: "HANDICAP A RACE" is 1 and
    // "QUIT THE PROGRAM" is 4.
    const common::BarMenuSetup menu = common::MainMenuSetup(
        " THE HANDICAPPER MENU ",
        {"HANDICAP A RACE", "SET MONITOR TYPE", "THE STAKEWISE", "QUIT THE PROGRAM"}, colors);
    const int choice = common::BarMenu(pc_, menu);
    pc_.console().cls();
    return choice;
}

void Handicapper::quitProgram() {
    // The goodbye leaves the menu's colours and goes back to those set at the beginning of
    // startUp.
    pc_.console().color(7, 0, 0);
    pc_.console().cls();
    windows_.WOPEN(10, 8, 4, 64, common::MKATTR(0, 7), screen::kSingle, screen::kNoShadow, 1);
    windows_.WCENTER(1, "Thank you for using the Tallbrook Greyhound Handicapper");
    windows_.WCENTER(2, "Good luck at the track!");
    // No key is awaited: the goodbye stays on the screen after the program has ended.
    pc_.quit();
}

void Handicapper::freshScreen() {
    // The menu, the race form and the dog's form all begin here, so none depends on the colours or
    // cursor the screen before it left.
    pc::Console& con = pc_.console();
    con.color(colors.textFore, colors.textBack, colors.borderColor);
    con.locate(1, 1);
    con.showCursor(false);
    con.cls();
}

}  // namespace handicapper
