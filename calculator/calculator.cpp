#include "calculator/calculator.h"

#include "calculator/screens.h"
#include "common/bar_menu.h"
#include "common/screen_command.h"
#include "pc/shown_name.h"

namespace calculator {
namespace {

constexpr char kConfigFile[] = "cap.cfg";
// cap.cfg holds one letter. Reading stops here, so a file of junk cannot hold the start up;
// a first line this long is no monitor type anyway.
constexpr std::size_t kConfigReadLimit = 4096;

constexpr char kDoubleLine = '\xCD';

}  // namespace

void Calculator::run() {
    startUp();
    for (;;) {
        const int menuChoice = menu();
        if (menuChoice == 7) returnToHandicapper();
        switch (menuChoice) {
            case 2:
                ReturnPerWager(pc_, state_);
                break;
            case 3:
                ReturnPerOdds(pc_, state_);
                break;
            case 4:
                DailyDouble(pc_, state_);
                break;
            case 5:
                Perfecta(pc_, state_);
                break;
            case 6:
                Trifecta(pc_, state_);
                break;
            default:  // item 1; the bar menu gives nothing outside 1 to 7
                ShowStandardPayoffs(pc_, state_);
                break;
        }
    }
}

void Calculator::startUp() {
    pc::Console& con = pc_.console();
    con.cls();
    readConfiguration();
    // Only a first line of exactly "C" means a colour monitor.
    if (state_.cfgLine == "C") {
        state_.colors = common::ColorSetFor(common::MonitorKind::colour);
        state_.accentColor = 4;
    } else {
        state_.colors = common::ColorSetFor(common::MonitorKind::monochrome);
        state_.accentColor = 0;
    }
    state_.blankLine = std::string(72, ' ');
    con.cls();
    NormalColors(pc_, state_);
    state_.ruleLine = std::string(80, kDoubleLine);
    state_.frameTop = '\xC9' + std::string(78, kDoubleLine) + '\xBB';
    state_.frameBottom = '\xC8' + std::string(78, kDoubleLine) + '\xBC';
    state_.payoffTable = LoadPayoffTable();
}

void Calculator::readConfiguration() {
    // The handicapper creates and writes cap.cfg; the calculator only reads it.
    const pc::Files::ReadResult file = pc_.files().read(kConfigFile, kConfigReadLimit);
    const std::string path = pc::ShownName((pc_.files().dir() / kConfigFile).string());
    using Status = pc::Files::ReadResult::Status;
    if (file.status == Status::missing)
        pc_.fatal("The Stakewise calculator cannot start: " + path +
                  " was not found. Start the handicapper DOGRUN2 first; it creates the file.");
    if (file.status == Status::failed)
        pc_.fatal("The Stakewise calculator cannot start: " + path + " could not be read (" +
                  file.why + "). Make it a readable file holding C or M.");
    if (file.content.empty())
        pc_.fatal("The Stakewise calculator cannot start: " + path +
                  " is empty. Write C (colour monitor) or M (monochrome) in it.");
    // The line ends at the carriage return; line feeds are skipped.
    for (const char c : file.content) {
        if (c == '\r') break;
        if (c != '\n') state_.cfgLine += c;
    }
}

int Calculator::menu() {
    pc::Console& con = pc_.console();
    const common::ColorSet& colors = state_.colors;
    con.color(colors.textFore, colors.textBack, colors.borderColor);
    con.cls();
    con.locate(1, 1);
    con.showCursor(false);
    common::SendScreenCommand(pc_, state_.cfgLine == "M" ? "~x:s=hounmen1/" : "~x:s=hounmen2/");
    pc_.speaker().tone(1100, pc::Ticks(5));
    con.color(colors.textFore, colors.textBack, colors.borderColor);

    const common::BarMenuSetup menu = common::MainMenuSetup(
        " THE STAKEWISE MENU ",
        {"STANDARD PAYOFFS", "RETURN PER SPECIFIC WAGER", "RETURN PER SPECIFIC ODDS",
         "DAILY DOUBLE WAGERS", "PERFECTA, EXACTA TYPE WAGERS", "TRIFECTA, TRIPLE TYPE WAGERS",
         "RETURN TO HANDICAPPER"},
        colors);
    const int menuChoice = common::BarMenu(pc_, menu);
    con.cls();
    return menuChoice;
}

void Calculator::returnToHandicapper() {
    const common::ColorSet& colors = state_.colors;
    pc_.console().color(colors.textFore, colors.textBack, colors.borderColor);
    pc_.console().cls();
    pc_.switchTo(pc::Program::handicapper);
}

}  // namespace calculator
