#include "handicapper/race/rating_report.h"

#include <string_view>
#include <utility>

#include "common/blanks.h"
#include "common/number_form.h"
#include "common/printer_text.h"
#include "handicapper/race/number_picture.h"
#include "handicapper/race/race_heading.h"

namespace handicapper {
namespace {

// The text on a line of its own, from column INT((80 - length) / 2).
void PrinterLineCentred(common::PrinterText& lp, std::string_view text) {
    lp.tab((80 - static_cast<int>(text.size())) / 2);
    lp.line(text);
}

// A rule of 75 "=" or "-" from column 5.
void Rule(common::PrinterText& lp, char ch) {
    lp.tab(5);
    lp.line(std::string(75, ch));
}

}  // namespace

std::string RatingReportCopy(const DogList& dogs, const forms::RaceInfo& race) {
    const forms::RaceInfo trimmed{std::string(common::Trim(race.trackName)), race.raceDate,
                                  std::string(common::Trim(race.raceDescription))};
    int shippers = 0, layoffs = 0;
    bool caution = false;
    for (int i = 1; i <= dogs.dogCount; ++i) {
        const DogEntry& dog = dogs.dog(i);
        shippers += dog.shipperMark;
        if (dog.layoffDays && *dog.layoffDays > 20) ++layoffs;
        // A shipper among the first three is a contender the form cannot vouch for.
        if (i <= 3 && dog.shipperMark == 1) caution = true;
    }

    common::PrinterText lp;
    for (int i = 0; i < 3; ++i) lp.line("");
    Rule(lp, '=');
    PrinterLineCentred(lp, "Handicapper Rating Report");
    PrinterLineCentred(lp, RaceHeading(trimmed));
    PrinterLineCentred(lp, trimmed.raceDescription);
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
    return lp.takeCopy();
}

}  // namespace handicapper
