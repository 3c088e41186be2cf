// The dates of a card in every form a spreadsheet writes them back, read by month before day,
// and the forms that could be mistaken refused with the forms that are read; written back as
// YYYY-MM-DD.
#include <gtest/gtest.h>

#include <string>

#include "handicapper/cards/race_card.h"

namespace {

const std::string kHeader =
    "track,date,description,dog,last_time,last_class,class_tonight,box,rail,wide,turn1,turn2,"
    "turn3,turn4,beaten_favorite,top_kennel,last_raced,first_at_track,listed,rating,fin,paid\n";

// A card of one dog with this race date and date of its last race.
std::string Card(const std::string& date, const std::string& lastRaced) {
    return kHeader + "SARATOGA," + date + ",,1 FLASH,31.50,2,3,1,2,0,1,2,3,5,N,Y," + lastRaced +
           ",N,Y,,,\n";
}

TEST(CardDateTest, EveryFormASpreadsheetWritesIsRead) {
    const struct {
        std::string cell, formDate, iso;
    } cases[] = {
        {"2026-12-24", "12/24/26", "2026-12-24"},
        {"2026/12/24", "12/24/26", "2026-12-24"},  // Gnumeric
        {"12/24/2026", "12/24/26", "2026-12-24"},
        {"12/24/26", "12/24/26", "2026-12-24"},
        {"12/4/2026", "12/04/26", "2026-12-04"},  // month and day without their leading zero
        {"1/4/26", "01/04/26", "2026-01-04"},
        {"2026-12-24 00:00:00", "12/24/26", "2026-12-24"},
        {"2026-12-24 00:00", "12/24/26", "2026-12-24"},
        {"2026/12/24 00:00:00", "12/24/26", "2026-12-24"},
        {"12/24/2026 00:00", "12/24/26", "2026-12-24"},
        {"12/24/26 00:00:00", "12/24/26", "2026-12-24"},
        // The forms' window: 87 to 99 are 1987 to 1999, 00 to 86 2000 to 2086.
        {"10/02/87", "10/02/87", "1987-10-02"},
        {"01/01/86", "01/01/86", "2086-01-01"},
        {"1987-10-02", "10/02/87", "1987-10-02"},
        {"2086-12-31", "12/31/86", "2086-12-31"},
        {"02/29/2024", "02/29/24", "2024-02-29"},
    };
    for (const auto& c : cases) {
        handicapper::RaceCard card;
        handicapper::CardFault fault;
        ASSERT_TRUE(handicapper::ReadCard(Card(c.cell, c.cell), card, fault))
            << c.cell << ": " << fault.what;
        EXPECT_EQ(card.race.raceDate, c.formDate) << c.cell;
        EXPECT_EQ(card.dogs.at(0).form.lastRaceDate, c.formDate) << c.cell;
        // Written back in the program's own form.
        const std::string written = handicapper::CardText(card);
        EXPECT_NE(written.find("SARATOGA," + c.iso), std::string::npos) << written;
        EXPECT_NE(written.find("N,Y," + c.iso + ",N,Y"), std::string::npos) << written;
    }
}

TEST(CardDateTest, FormsThatCouldBeMistakenAreRefusedNamingTheFormsRead) {
    const std::string forms = "YYYY-MM-DD, YYYY/MM/DD, MM/DD/YYYY or MM/DD/YY";
    const struct {
        std::string cell, what;
    } cases[] = {
        {"24.12.2026", "\"24.12.2026\" is not a date of the forms " + forms},
        {"24/12/2026", "\"24/12/2026\" is not a date of the forms " + forms},
        {"24-12-2026", "\"24-12-2026\" is not a date of the forms " + forms},
        {"2026-12/24", "\"2026-12/24\" is not a date of the forms " + forms},
        {"2026-1-4", "\"2026-1-4\" is not a date of the forms " + forms},
        {"12/24/226", "\"12/24/226\" is not a date of the forms " + forms},
        {"122426", "\"122426\" is not a date of the forms " + forms},
        {"2026-12-24 13:30", "\"2026-12-24 13:30\" is not a date of the forms " + forms},
        {"2026-12-24T00:00", "\"2026-12-24T00:00\" is not a date of the forms " + forms},
        {"12/24", "\"12/24\" is not a date of the forms " + forms},
        {"Dec 24 2026", "\"Dec 24 2026\" is not a date of the forms " + forms},
        {"12/24/1986",
         "\"12/24/1986\" is outside the years 1987 to 2086 that two-digit years "
         "name"},
        {"2087/01/01",
         "\"2087/01/01\" is outside the years 1987 to 2086 that two-digit years "
         "name"},
        {"2026/13/01", "\"2026/13/01\" has no such month"},
        {"02/30/2026", "\"02/30/2026\" has no such day in its month"},
        {"02/29/25", "\"02/29/25\" has no such day in its month"},
    };
    for (const auto& c : cases) {
        handicapper::RaceCard card;
        handicapper::CardFault fault;
        EXPECT_FALSE(handicapper::ReadCard(Card("2026-12-24", c.cell), card, fault)) << c.cell;
        EXPECT_EQ(handicapper::FaultMessage("x.csv", fault),
                  "x.csv:2: column last_raced: " + c.what);
    }
}

}  // namespace
