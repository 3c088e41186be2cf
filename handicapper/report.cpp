#include "handicapper/report.h"

#include <string>
#include <string_view>
#include <utility>

#include "common/blanks.h"
#include "common/printer_lines.h"
#include "common/prompt_line.h"
#include "common/screen_command.h"
#include "handicapper/race/number_picture.h"
#include "handicapper/race/rating_report.h"

namespace handicapper {
namespace {

void PrintCopies(pc::Pc& pc, const common::ColorSet& colors, const DogList& dogs,
                 forms::RaceInfo& race) {
    const int fore = colors.textBack, back = colors.textFore;  // reverse colours
    for (;;) {
        common::ShowPromptLine(pc, 25, fore, back,
                               " Make sure printer is ready and strike any key ");
        pc.keyboard().waitKey();
        PrintRatingReport(pc, colors, dogs, race);
        pc.speaker().tone(800, pc::Ticks(5));
        common::ShowPromptLine(pc, 25, fore, back, "Another Copy? (Y/N)");
        if (common::AskYesNo(pc) != 'Y') break;
    }
    common::ShowPromptLine(pc, 25, fore, back, "Strike any key to return to Main Menu.");
    pc.keyboard().waitKey();
}

}  // namespace

void ShowRatingReport(pc::Pc& pc, const common::ColorSet& colors, common::MonitorKind monitor,
                      DogList& dogs, forms::RaceInfo& race, forms::FormEngine& forms,
                      BoardOdds& board) {
    RankDogs(dogs);

    pc::Console& con = pc.console();
    con.color(colors.textFore, colors.textBack, colors.borderColor);
    con.locate(1, 1);
    con.showCursor(false);
    common::SendScreenCommand(
        pc, monitor == common::MonitorKind::monochrome ? "~x:s=hdis1/" : "~x:s=hdis2/");
    con.color(colors.textFore, colors.textBack);
    common::ShowPromptLine(pc, 25, colors.textFore, colors.textBack, "  ");

    for (int i = 1; i <= dogs.dogCount; ++i) {
        const DogEntry& dog = dogs.dog(i);
        const int row = 3 + i;
        con.locate(row, 3);
        con.print(dog.name);
        con.locate(row, 34);
        con.print(FormatUsing(" ###", dog.rating));
        if (dog.layoffDays) {
            con.locate(row, 43);
            con.print(FormatUsing("#,###", *dog.layoffDays));
        }
        con.locate(row, 53);
        con.print(std::string(1, dog.classChange));
        if (dog.shipperMark == 1) {
            con.locate(row, 59);
            con.print("Y");
        }
    }

    ShowBoardOdds(pc, colors, monitor, dogs, board);

    // The rating screen asks whether to print a copy; O, which the question would pass over,
    // enters the board's odds first.
    char answer = 0;
    while ((answer = common::WaitForAnswer(pc, "YNO")) == 'O')
        EnterBoardOdds(pc, colors, monitor, forms, dogs, board);
    if (answer == 'Y') {
        PrintCopies(pc, colors, dogs, race);
        return;
    }
    pc.speaker().tone(800, pc::Ticks(5));
    common::ShowPromptLine(pc, 25, colors.textBack, colors.textFore,
                           " Strike any key to return to menu. ");
    pc.keyboard().waitKey();
    con.color(colors.textFore, colors.textBack, colors.borderColor);
    con.cls();
    con.locate(1, 1);
    con.showCursor(false);
}

void PrintRatingReport(pc::Pc& pc, const common::ColorSet& colors, const DogList& dogs,
                       forms::RaceInfo& race) {
    race.trackName = std::string(common::Trim(race.trackName));
    race.raceDescription = std::string(common::Trim(race.raceDescription));
    common::PrintCopy(pc, "Handicapper Rating Report", colors, RatingReportCopy(dogs, race));
}

}  // namespace handicapper
