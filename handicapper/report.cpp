#include "handicapper/report.h"

#include <string>
#include <string_view>
#include <utility>

#include "common/blanks.h"
#include "common/number_form.h"
#include "common/printer_lines.h"
#include "common/prompt_line.h"
#include "common/screen_command.h"
#include "handicapper/race/number_picture.h"
#include "handicapper/race/race_heading.h"

namespace handicapper {
namespace {

// The text on a line of its own, from column INT((80 - length) / 2).
void PrinterLineCentred(common::PrinterLines& lp, std::string_view text) {
    lp.tab((80 - static_cast<int>(text.size())) / 2);
    lp.line(text);
}

// A rule of 75 "=" or "-" from column 5.
void Rule(common::PrinterLines& lp, char ch) {
    lp.tab(5);
    lp.line(std::string(75, ch));
}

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

    int shippers = 0, layoffs = 0;
    bool caution = false;
    for (int i = 1; i <= dogs.dogCount; ++i) {
        const DogEntry& dog = dogs.dog(i);
        shippers += dog.shipperMark;
        if (dog.layoffDays && *dog.layoffDays > 20) ++layoffs;
        // A shipper among the first three is a contender the form cannot vouch for.
        if (i <= 3 && dog.shipperMark == 1) caution = true;
    }

    common::PrinterLines lp(pc, "Handicapper Rating Report", colors);
    for (int i = 0; i < 3; ++i) lp.line("");
    Rule(lp, '=');
    PrinterLineCentred(lp, "Handicapper Rating Report");
    PrinterLineCentred(lp, RaceHeading(race));
    PrinterLineCentred(lp, race.raceDescription);
    Rule(lp, '=');
    for (const auto& [column, heading] :
         {std::pair{8, "DOG  "}, std::pair{37, "RATING"}, std::pair{46, "LAYOFF"},
          std::pair{53, "CLASS"}, std::pair{59, "SHIP"}, std::pair{65, "FIN"},
          std::pair{70, "PAID"}}) {
        lp.tab(column);
        lp.print(heading);
    }
    lp.endLine();
    Rule(lp, '=');
    lp.line("");

    for (int i = 1; i <= dogs.dogCount; ++i) {
        const DogEntry& dog = dogs.dog(i);
        lp.tab(6);
        lp.print(dog.name);
        lp.tab(37);
        lp.print(FormatUsing(" ###", dog.rating));
        if (dog.layoffDays) {
            lp.tab(46);
            lp.print(FormatUsing("#,###", *dog.layoffDays));
        }
        lp.tab(55);
        lp.print(std::string(1, dog.classChange));
        if (dog.shipperMark == 1) {
            lp.tab(61);
            lp.print("Y");
        } else {
            lp.print(" ");
        }
        lp.endLine();
        Rule(lp, '-');
    }
    lp.line("");

    if (shippers > 0) {
        lp.tab(5);
        lp.line("Total number of shippers in race: " + FormatUsing("##", shippers));
    }
    if (caution) {
        lp.tab(5);
        lp.line("CAUTION: Contending dogs include shippers!");
    }
    if (layoffs > 0) {
        lp.tab(5);
        lp.line("Total number of dogs with 21-day or more layoff: " + common::ListNumber(layoffs));
    }
    lp.line("");
    Rule(lp, '=');
    PrinterLineCentred(lp, "The Tallbrook Handicapper from Quarrystone Software");
    Rule(lp, '=');
    lp.line("\f");
    lp.endJob();
}

}  // namespace handicapper
