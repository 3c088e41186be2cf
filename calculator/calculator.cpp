#include "calculator/calculator.h"

#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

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

using Screen = void (*)(pc::Pc&, CalculatorState&);

// The Stakewise menu, item 1 first; no screen is the way back to the handicapper. Items 1 to
// 7 keep their numbers and texts; the calculations added later come after them.
constexpr struct MenuItem {
    std::string_view text;
    Screen screen;
} kMenu[] = {
    {"STANDARD PAYOFFS", ShowStandardPayoffs},
    {"RETURN PER SPECIFIC WAGER", [](pc::Pc& pc, CalculatorState& s) { ReturnPerWager(pc, s); }},
    {"RETURN PER SPECIFIC ODDS", [](pc::Pc& pc, CalculatorState& s) { ReturnPerOdds(pc, s); }},
    {"DAILY DOUBLE WAGERS", [](pc::Pc& pc, CalculatorState& s) { DailyDouble(pc, s); }},
    {"PERFECTA, EXACTA TYPE WAGERS", [](pc::Pc& pc, CalculatorState& s) { Perfecta(pc, s); }},
    {"TRIFECTA, TRIPLE TYPE WAGERS", [](pc::Pc& pc, CalculatorState& s) { Trifecta(pc, s); }},
    {"RETURN TO HANDICAPPER", nullptr},
    {"EXOTIC TICKET COSTS", [](pc::Pc& pc, CalculatorState& s) { ExoticTickets(pc, s); }},
    {"ODDS IN EVERY FORM", [](pc::Pc& pc, CalculatorState& s) { OddsInEveryForm(pc, s); }},
    {"DUTCHING AND KELLY STAKES", [](pc::Pc& pc, CalculatorState& s) { Stakes(pc, s); }},
};

}  // namespace

void Calculator::run() {
    startUp();
    for (;;) {
        const int menuChoice = menu();
        // The bar menu gives nothing outside its items; anything else would be item 1.
        const bool known = menuChoice >= 1 && menuChoice <= static_cast<int>(std::size(kMenu));
        const Screen screen = kMenu[known ? static_cast<std::size_t>(menuChoice - 1) : 0].screen;
        if (screen == nullptr) returnToHandicapper();
        screen(pc_, state_);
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
        // Anything else ends up here, an empty first line included; so do a lower-case "c" and a
        // "C" with a blank after it.
        state_.colors = common::ColorSetFor(common::MonitorKind::monochrome);
        state_.accentColor = 0;
    }
    state_.blankLine = std::string(72, ' ');
    con.cls();
    NormalColors(pc_, state_);
    state_.ruleLine = std::string(80, kDoubleLine);
    // One corner, 78 lines and one corner make 80 characters, the full width of a row.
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

    std::vector<std::string> items;
    for (const MenuItem& item : kMenu) items.emplace_back(item.text);
    const common::BarMenuSetup menu =
        common::MainMenuSetup(" THE STAKEWISE MENU ", std::move(items), colors);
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
