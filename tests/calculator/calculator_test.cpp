#include "calculator/calculator.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/calculator/calculator_fixture.h"

namespace {

using calculator_testing::CalculatorRun;
using calculator_testing::kNormal;
using calculator_testing::kReverse;
using calculator_testing::Row;
using pc::ExtendedKey;

// Keeps every character sent to the resident screen manager.
struct ChannelRecorder : pc::CharacterListener {
    std::string sent;
    void onCharacter(std::uint8_t ch) override { sent += static_cast<char>(ch); }
};

TEST(CalculatorStartUp, FirstLineOfCapCfgChoosesColoursAndMenuScreen) {
    std::string junk;
    for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 37 + 11) % 256);
    struct Case {
        std::string name;
        std::string capCfg;
        bool colour;
        std::string command;
    } cases[] = {
        {"C", "C\r\n", true, "~x:s=hounmen2/"},
        {"M", "M\r\n", false, "~x:s=hounmen1/"},
        {"lower c", "c\r\n", false, "~x:s=hounmen2/"},
        {"C and a blank", "C \r\n", false, "~x:s=hounmen2/"},
        {"C,X", "C,X\r\n", false, "~x:s=hounmen2/"},
        {"C without a line end", "C", true, "~x:s=hounmen2/"},
        {"C with a line feed alone", "C\n", true, "~x:s=hounmen2/"},
        {"M then more lines", "M\r\nC\r\n", false, "~x:s=hounmen1/"},
        {"an empty first line", "\r\nC\r\n", false, "~x:s=hounmen2/"},
        {"a megabyte line", std::string(1 << 20, 'C') + "\r\n", false, "~x:s=hounmen2/"},
        {"binary junk", junk, false, "~x:s=hounmen2/"},
    };
    for (const Case& c : cases) {
        CalculatorRun calc(c.capCfg);
        ChannelRecorder channel;
        calc.pc.setResident(&channel);
        calc.runToEndOfScript();
        const std::uint8_t normal = c.colour ? kNormal : pc::ClippedAttribute(15, 0);
        const std::uint8_t reverse = c.colour ? kReverse : pc::ClippedAttribute(0, 7);
        EXPECT_EQ(channel.sent, c.command) << c.name;  // and no library command
        EXPECT_EQ(calc.pc.video().border(), c.colour ? 1 : 0) << c.name;
        EXPECT_EQ(calc.pc.attr(8, 28), normal) << c.name;
        EXPECT_EQ(calc.pc.attr(11, 22), reverse) << c.name;
        EXPECT_EQ(calc.pc.attr(12, 22), normal) << c.name;
        EXPECT_EQ(calc.dir.read("cap.cfg"), c.capCfg) << c.name;
        ASSERT_EQ(calc.pc.tones().size(), 1u) << c.name;
        EXPECT_EQ(calc.pc.tones()[0].hz, 1100) << c.name;
        EXPECT_EQ(calc.pc.tones()[0].length, pc::ToDuration(pc::Ticks(5))) << c.name;
    }
}

TEST(CalculatorStartUp, UnusableCapCfgStopsWithAMessageAndIsNotCreated) {
    struct Case {
        std::string name;
        void (*make)(const testing_support::TempDir&);
        std::string says;
    } cases[] = {
        {"missing", [](const testing_support::TempDir&) {}, "not found"},
        {"empty", [](const testing_support::TempDir& d) { d.write("cap.cfg", ""); }, "empty"},
        {"a directory",
         [](const testing_support::TempDir& d) {
             std::filesystem::create_directory(d / "cap.cfg");
         },
         "directory"},
    };
    for (const Case& c : cases) {
        // CalculatorRun always writes a cap.cfg, so these cases set up the directory and the PC
        // themselves.
        testing_support::TempDir dir;
        c.make(dir);
        // Taken after the case is set up: false for the missing file, true for the other two. The
        // later comparison therefore fails if the run creates or deletes it.
        const bool existed = std::filesystem::exists(dir / "cap.cfg");
        pc::headless::HeadlessPc pc(dir.path());
        // A key is waiting, so the zero in keysRead below shows that the program stopped before
        // asking for one.
        pc.type("1");
        const pc::Ending e = pc.run([](pc::Pc& p) { calculator::Calculator(p).run(); });
        ASSERT_EQ(e.kind, pc::Ending::Kind::fatal) << c.name;
        EXPECT_NE(e.message.find((dir / "cap.cfg").string()), std::string::npos) << e.message;
        EXPECT_NE(e.message.find(c.says), std::string::npos) << e.message;
        EXPECT_EQ(std::filesystem::exists(dir / "cap.cfg"), existed) << c.name;
        EXPECT_TRUE(pc.tones().empty()) << c.name;
        EXPECT_EQ(pc.keysRead(), 0u) << c.name;
    }
}

// Items 1 to 7 keep their numbers, texts, rows and columns; the calculations added later
// follow them, in the same column.
TEST(CalculatorMenu, TenItemsOnABlankBackgroundWithoutTheScreenLibrary) {
    CalculatorRun calc;
    calc.runToEndOfScript();
    EXPECT_EQ(calc.pc.screenManager().loadedLibrary(), "");
    const std::string blank(80, ' ');
    for (int r : {1, 7, 10, 21, 25}) EXPECT_EQ(calc.pc.row(r), blank) << r;
    EXPECT_EQ(calc.pc.row(8), Row({{28, " THE STAKEWISE MENU "}}));
    EXPECT_EQ(calc.pc.row(9), Row({{20, "Use <ARROWS> to select <ENTER> to Choose"}}));
    const char* items[] = {
        " 1  STANDARD PAYOFFS             ", " 2  RETURN PER SPECIFIC WAGER    ",
        " 3  RETURN PER SPECIFIC ODDS     ", " 4  DAILY DOUBLE WAGERS          ",
        " 5  PERFECTA, EXACTA TYPE WAGERS ", " 6  TRIFECTA, TRIPLE TYPE WAGERS ",
        " 7  RETURN TO HANDICAPPER        ", " 8  EXOTIC TICKET COSTS          ",
        " 9  ODDS IN EVERY FORM           ", "10  DUTCHING AND KELLY STAKES    "};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(calc.pc.row(11 + k), Row({{22, items[k]}})) << k + 1;
    EXPECT_EQ(calc.menuBarRow(), 11);
    EXPECT_FALSE(calc.pc.video().cursor().visible);
}

TEST(CalculatorMenu, EveryScreenReturnsToTheMenuWithItemOneSelected) {
    const std::string down = ExtendedKey(pc::scan::kDown);
    const std::string right = ExtendedKey(pc::scan::kRight);  // scan code 77, an "M"
    // Keys the screens' prompts ignore come first: a letter, and arrows whose scan codes are
    // those of "M" and "P".
    const std::vector<std::string> ignored = {"x", right, down, "\r"};
    struct Case {
        int item;
        std::string entries;
    } cases[] = {
        {1, ""},
        {2, "5\r2\r2\r2\r"},
        {3, "5\r"},
        {4, "5\r6\r3\r4\r"},
        {5, "5\r3\r7\r"},
        {6, "5\r3\r7\r1\r"},
        {8, "3\r2\r1 2 3\r\r\r"},
        {9, "5/2\r"},
        {10, ""},
    };
    for (const Case& c : cases) {
        CalculatorRun calc;
        for (int k = 1; k < c.item; ++k) calc.pc.key(down);
        calc.pc.key("\r");
        calc.pc.type(c.entries);
        if (c.item == 1) {
            calc.pc.key(ExtendedKey(pc::scan::kF1));  // any key leaves the payoffs
        } else {
            for (const auto& k : ignored) calc.pc.key(k);
            calc.pc.type(c.item % 2 ? "m" : "M");
        }
        calc.runToEndOfScript();
        EXPECT_EQ(calc.tonesOf(1100), 2) << c.item;
        EXPECT_EQ(calc.menuBarRow(), 11) << c.item;
        EXPECT_EQ(calc.pc.row(8), Row({{28, " THE STAKEWISE MENU "}})) << c.item;
        EXPECT_TRUE(calc.pc.printJobs().empty()) << c.item;
        EXPECT_EQ(calc.pc.keysLeft(), 0u) << c.item;
    }
}

TEST(CalculatorMenu, ItemSevenClearsTheScreenAndSwitchesToTheHandicapper) {
    const std::string up = ExtendedKey(pc::scan::kUp);
    for (const std::vector<std::string>& keys :
         {std::vector<std::string>{"7"}, {up, up, up, up, "\r"}}) {
        CalculatorRun calc;
        for (const auto& k : keys) calc.pc.key(k);
        const pc::Ending e = calc.run();
        ASSERT_EQ(e.kind, pc::Ending::Kind::switchProgram);
        EXPECT_EQ(e.next, pc::Program::handicapper);
        for (int r = 1; r <= 25; ++r) {
            EXPECT_EQ(calc.pc.row(r), std::string(80, ' ')) << r;
            EXPECT_EQ(calc.pc.attr(r, 1 + r % 80), kNormal) << r;
        }
        EXPECT_EQ(calc.pc.video().border(), 1);
    }
}

}  // namespace
