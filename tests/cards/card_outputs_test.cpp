// Every card command over cards of many kinds prints, byte for byte, what the golden files
// under tests/cards/golden/ hold: its output with its faults in their places among it. The
// files were made once by the program before its card reading was rewritten for speed, so
// that no rating, rank or figure has moved since.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handicapper/cards/by_factor.h"
#include "tests/cards/card_command_fixture.h"
#include "tests/cards/varied_cards.h"
#include "tests/support/golden.h"

namespace {

using namespace cards_testing;

constexpr int kRaces = 30;

TEST_F(CardCommandTest, EveryCommandPrintsWhatItPrintedBefore) {
    std::vector<std::string> cards = WriteVariedCards(dir, kRaces);
    // A card at fault among them, told in its place, and a card named a second time.
    dir.write("fault.csv", kHeader + kRace + "1 FLASH,31.50,2,3,10,2,0,1,2,3,5,N,Y,,N,Y,,,\n");
    cards.insert(cards.begin() + 10, "fault.csv");
    cards.insert(cards.begin() + 20, "./race3.csv");

    struct Case {
        const char* golden;
        std::vector<std::vector<std::string>> commands;  // their outputs one after another
    };
    std::vector<std::vector<std::string>> byFactor;
    byFactor.reserve(handicapper::kFactorNames.size());
    for (const std::string_view factor : handicapper::kFactorNames)
        byFactor.push_back({"--score", "--by", std::string(factor), "--min-runs", "20"});
    const Case cases[] = {
        {"rate.txt", {{"--rate"}}},
        {"rate.csv",
         {{"--rate", "--csv"}, {"--rate", "--csv", "--beta", "0.08", "--overlay", "5"}}},
        {"score.txt", {{"--score", "--verbose"}}},
        {"score_by.txt", byFactor},
        {"score_by.csv",
         {{"--score", "--by", "box", "--csv"}, {"--score", "--by", "odds", "--csv"}}},
        {"overlays.txt", {{"--score", "--overlays"}, {"--score", "--overlays", "--beta", "0.1"}}},
        {"overlays.csv", {{"--score", "--overlays", "--csv", "--overlay", "0"}}},
        {"fit.txt", {{"--fit", "--parts"}}},
    };
    for (const Case& c : cases) {
        std::string outputs;
        for (std::vector<std::string> arguments : c.commands) {
            arguments.insert(arguments.end(), cards.begin(), cards.end());
            const int status = run(arguments);
            outputs += "status " + std::to_string(status) + "\n" + both;
        }
        EXPECT_EQ(outputs, testing_support::Golden(std::string("cards/golden/") + c.golden))
            << c.golden;
    }
    EXPECT_EQ(run({"--report", "race9.csv"}), 0) << err;
    EXPECT_EQ(out, testing_support::Golden("cards/golden/report.txt"));
}

}  // namespace
