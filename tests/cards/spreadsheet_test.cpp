// Cards as a real spreadsheet opens and saves them, Gnumeric's ssconvert: the cells the program
// guards show as text, never as formulas; a card saved again by the spreadsheet, its dates in
// the spreadsheet's own form, is rated by --rate as before and offered on the screen.
#include <gtest/gtest.h>

#include <regex>

#include "handicapper/cards/csv_file.h"
#include "handicapper/cards/race_card.h"
#include "handicapper/handicapper.h"
#include "tests/cards/card_command_fixture.h"
#include "tests/headless/headless_pc.h"
#include "tests/support/run_command.h"

namespace {

using namespace cards_testing;

// Converts a file of `dir` with ssconvert; false with what it said.
::testing::AssertionResult Convert(const testing_support::TempDir& dir, const std::string& from,
                                   const std::string& to, const std::string& exporter = "") {
    const std::string ssconvert = testing_support::FindProgram("ssconvert");
    if (ssconvert.empty())
        return ::testing::AssertionFailure()
               << "ssconvert is missing: make test installs it (gnumeric, tools/deps.sh test)";
    std::vector<std::string> args;
    if (!exporter.empty()) args = {"-T", exporter};
    args.push_back((dir.path() / from).string());
    args.push_back((dir.path() / to).string());
    const auto r = testing_support::RunCommand(ssconvert, args, "");
    if (r.status != 0)
        return ::testing::AssertionFailure() << "ssconvert: status " << r.status << ": " << r.err;
    return ::testing::AssertionSuccess();
}

// The cells of the first sheet as Gnumeric holds them, from its XML: "ROW,COL" to the value
// type (60 a text, 40 a number) and the text; a formula has no value type of its own.
std::map<std::string, std::pair<std::string, std::string>> Cells(const std::string& xml) {
    std::map<std::string, std::pair<std::string, std::string>> cells;
    const std::regex cell(R"re(<gnm:Cell Row="(\d+)" Col="(\d+)"([^>]*)>([^<]*)<)re");
    for (std::sregex_iterator i(xml.begin(), xml.end(), cell), end; i != end; ++i) {
        std::smatch m;
        const std::string attributes = (*i)[3];
        std::regex_search(attributes, m, std::regex(R"re(ValueType="(\d+)")re"));
        cells[(*i)[1].str() + "," + (*i)[2].str()] = {m.empty() ? "" : m[1].str(), (*i)[4]};
    }
    return cells;
}

// A track, a description and a dog that a spreadsheet would run as formulas; a column of the
// user's own, which the program keeps as it is, holding a formula of the user's.
TEST(SpreadsheetTest, TheCellsAWrittenCardGuardsOpenAsText) {
    testing_support::TempDir dir;
    handicapper::RaceCard card;
    handicapper::CardFault fault;
    ASSERT_TRUE(handicapper::ReadCard(kHeader.substr(0, kHeader.size() - 1) + ",mine\n" +
                                          "\"=HYPERLINK(\"\"http://x\"\",\"\"CLICK\"\")\","
                                          "2026-12-24,-5/16 MILE,@SUM(A1),31.50,2,3,1,2,0,1,2,3,"
                                          "5,N,Y,2026-12-14,N,Y,,,,=2+3\n",
                                      card, fault))
        << fault.what;
    dir.write("card.csv", handicapper::CardText(card));
    ASSERT_TRUE(Convert(dir, "card.csv", "card.xml", "Gnumeric_XmlIO:sax"));
    const auto cells = Cells(dir.read("card.xml"));
    ASSERT_TRUE(cells.contains("1,22")) << dir.read("card.xml");
    const std::pair<std::string, std::string> text[] = {
        {"1,0", "=HYPERLINK(&quot;HTTP://X&quot;,&quot;CLICK&quot;)"},  // a track is upper case
        {"1,2", "-5/16 MILE"},
        {"1,3", "@SUM(A1)"}};
    for (const auto& [at, shown] : text)
        EXPECT_EQ(cells.at(at), std::make_pair(std::string("60"), shown)) << at;
    // The user's own formula, written as it was read, is the spreadsheet's to run: the
    // guard makes the difference.
    EXPECT_NE(cells.at("1,22").first, "60") << cells.at("1,22").second;
    // A number stays a number.
    EXPECT_EQ(cells.at("1,4").first, "40");

    // Read back, each value is as typed.
    handicapper::RaceCard back;
    ASSERT_TRUE(handicapper::ReadCard(dir.read("card.csv"), back, fault)) << fault.what;
    EXPECT_EQ(back.race.trackName.substr(0, 31), "=HYPERLINK(\"HTTP://X\",\"CLICK\") ");
    EXPECT_EQ(back.race.raceDescription.substr(0, 11), "-5/16 MILE ");
    EXPECT_EQ(back.dogs.at(0).form.dogName.substr(0, 9), "@SUM(A1) ");
}

TEST_F(CardCommandTest, TheDogsAndCardsOfRateCsvOpenAsText) {
    dir.write("=2+3.csv", kHeader + kRace + "-1 FLASH,31.50,2,3,1,2,0,1,2,3,5,N,Y,,N,Y,,,\n");
    ASSERT_EQ(run({"--rate", "--csv", "=2+3.csv"}), 0) << err;
    EXPECT_NE(out.find("\n'=2+3.csv,1,'-1 FLASH,121,50,7,10,5,26,18,0,5,,D,N,"), std::string::npos)
        << out;
    dir.write("rated.csv", out);
    ASSERT_TRUE(Convert(dir, "rated.csv", "rated.xml", "Gnumeric_XmlIO:sax"));
    const auto cells = Cells(dir.read("rated.xml"));
    EXPECT_EQ(cells.at("1,0"), std::make_pair(std::string("60"), std::string("=2+3.csv")));
    EXPECT_EQ(cells.at("1,2"), std::make_pair(std::string("60"), std::string("-1 FLASH")));
    EXPECT_EQ(cells.at("1,5"), std::make_pair(std::string("40"), std::string("7")));
}

// The card saved again by Gnumeric (its dates 2026/12/24, its numbers as 31.5 and 4.2).
struct SavedBySpreadsheet : CardCommandTest {
    void SetUp() override {
        dir.write("card.csv",
                  kHeader + Flash("Y", "1", "4.20") + WideBoy("Y", "2", "") + Railer("Y", "3", ""));
        ASSERT_TRUE(Convert(dir, "card.csv", "saved.csv"));
        saved = dir.read("saved.csv");
        ASSERT_NE(saved.find(",2026/12/24,"), std::string::npos) << saved;
        ASSERT_NE(saved.find(",31.5,"), std::string::npos) << saved;
    }
    std::string saved;
};

TEST_F(SavedBySpreadsheet, RateGivesWhatItGaveForTheCardBefore) {
    // All but the card's name.
    ASSERT_EQ(run({"--rate", "card.csv"}), 0) << err;
    const std::string before = out.substr(out.find("\nTRACK:"));
    ASSERT_EQ(run({"--rate", "saved.csv"}), 0) << err;
    EXPECT_EQ(out.substr(out.find("\nTRACK:")), before);
    ASSERT_EQ(run({"--score", "saved.csv"}), 0) << err;
    EXPECT_TRUE(out.starts_with("Races with results: 1;")) << out;
}

TEST_F(SavedBySpreadsheet, TheScreenOffersItWhenTheRaceIsBegun) {
    std::filesystem::create_directory(dir.path() / "races");
    dir.write("races/2026-12-24 SARATOGA.csv", saved);
    dir.write("cap.cfg", "C\r\n");
    pc::headless::HeadlessPc pc(dir.path());
    handicapper::Handicapper program(pc);
    pc.type("1SARATOGA\r122426\x1bYY");
    EXPECT_EQ(pc.run([&](pc::Pc&) { program.run(); }).kind, pc::Ending::Kind::scriptEnd);
    const std::string screen = pc.dump();
    EXPECT_NE(screen.find("WHICH RACE IS THIS?"), std::string::npos) << screen;
    EXPECT_NE(screen.find("1  FIFTH RACE 5/16 MILE  3 DOGS"), std::string::npos) << screen;
}

}  // namespace
