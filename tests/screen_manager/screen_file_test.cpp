#include "screen_manager/screen_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "screen_manager/library.h"

namespace {

// A valid screen file with the given rows of text; every cell is key '.'.
std::string ScreenText(const std::vector<std::string>& textRows = {}) {
    std::string s = "# comment\nlegend\n. = 15 on 1   white on blue\n# = 16 on 4\ntext\n";
    for (std::size_t r = 0; r < 25; ++r) {
        const std::string row = r < textRows.size() ? textRows[r] : std::string(80, ' ');
        s += "|" + row + "|\n";
    }
    s += "attributes\n";
    for (int r = 0; r < 25; ++r)
        // '|' a character: a string there makes GCC 12 at -O3 warn falsely (-Wrestrict).
        s += '|' + std::string(r == 0 ? 79 : 80, '.') + (r == 0 ? "#" : "") + "|\n";
    return s + "end\n";
}

TEST(ScreenFile, ParsesCharactersAsTheyLookAndTheAttributeLayer) {
    std::string row = "╔═" + std::string(76, ' ') + "☺╗";
    auto parsed = screen_manager::ParseScreenFile("dir/HOUNMEN1.scr", ScreenText({row}));
    ASSERT_TRUE(std::holds_alternative<screen_manager::ScreenCells>(parsed))
        << std::get<screen_manager::ScreenFileError>(parsed).text();
    const auto& cells = std::get<screen_manager::ScreenCells>(parsed);
    EXPECT_EQ(cells[0].ch, 201);
    EXPECT_EQ(cells[1].ch, 205);
    EXPECT_EQ(cells[78].ch, 1);
    EXPECT_EQ(cells[79].ch, 187);
    EXPECT_EQ(cells[0].attr, 0x1F);
    EXPECT_EQ(cells[79].attr, 0x80 | 0x40);  // 16 on 4: black blinking on red
}

TEST(ScreenFile, FaultsNameTheLine) {
    const std::string good = ScreenText();
    auto replaceLine = [&](int line, const std::string& with) {
        std::string s = good;
        std::size_t pos = 0;
        for (int i = 1; i < line; ++i) pos = s.find('\n', pos) + 1;
        s.replace(pos, s.find('\n', pos) - pos, with);
        return s;
    };
    struct Case {
        std::string content;
        int line;
        std::string message;
    } cases[] = {
        {"text\n", 1, "the file must begin with \"legend\""},
        {replaceLine(3, ". = 32 on 1"), 3, "the foreground must be 0 to 31, followed by \"on\""},
        {replaceLine(3, ". = 15 on 8"), 3, "the background must be 0 to 7"},
        {replaceLine(4, ". = 1 on 1"), 4, "the key '.' is defined twice"},
        {replaceLine(6, "|" + std::string(79, ' ') + "|"), 6,
         "the row has 79 characters between the bars; it must have 80"},
        {replaceLine(7, std::string(80, ' ')), 7, "a row starts and ends with \"|\""},
        {replaceLine(8, "|" + std::string(79, ' ') + "\xE2\x82\xAC|"), 8,
         "column 80 holds a character that code page 437 does not have"},
        {replaceLine(33, "|" + std::string(80, 'x') + "|"), 33,
         "column 1 holds a key that the legend does not define"},
        {replaceLine(57, "stop"), 57, "\"end\" must follow the 25 attribute rows"},
        {good + "more\n", 58, "nothing may follow \"end\""},
    };
    for (const Case& c : cases) {
        auto parsed = screen_manager::ParseScreenFile("X.scr", c.content);
        ASSERT_TRUE(std::holds_alternative<screen_manager::ScreenFileError>(parsed)) << c.message;
        const auto& err = std::get<screen_manager::ScreenFileError>(parsed);
        EXPECT_EQ(err.line, c.line) << c.message;
        EXPECT_EQ(err.message, c.message);
        EXPECT_EQ(err.text(), "X.scr:" + std::to_string(c.line) + ": " + c.message);
    }
}

TEST(ScreenFile, ScreenNames) {
    EXPECT_EQ(screen_manager::ScreenNameOf("screen_library/dogrun2/CAPDATE2.scr"), "CAPDATE2");
    EXPECT_EQ(screen_manager::ScreenNameOf("hdis1.SCR"), "HDIS1");
}

TEST(ScreenLibrary, TheFoldersParseAndAreWhatTheTestsCarry) {
    // The tests carry the shipped screens and the test screens, both as the library dogrun2.
    const screen_manager::Library* builtIn = screen_manager::BuiltInLibrary("DOGRUN2");
    ASSERT_NE(builtIn, nullptr);
    std::size_t files = 0;
    for (const char* folder :
         {DOGRUN_SOURCE_DIR "/screen_library/dogrun2", DOGRUN_SOURCE_DIR "/tests/screen_library/dogrun2"}) {
        for (const auto& e : std::filesystem::directory_iterator(folder)) {
            if (e.path().extension() != ".scr") continue;
            ++files;
            std::ifstream in(e.path(), std::ios::binary);
            const std::string text{std::istreambuf_iterator<char>(in), {}};
            const auto parsed = screen_manager::ParseScreenFile(e.path().string(), text);
            ASSERT_TRUE(std::holds_alternative<screen_manager::ScreenCells>(parsed))
                << std::get<screen_manager::ScreenFileError>(parsed).text();
            const std::string name = screen_manager::ScreenNameOf(e.path().string());
            const screen_manager::Screen* b = builtIn->find(name);
            ASSERT_NE(b, nullptr) << name;
            EXPECT_TRUE(std::ranges::equal(b->cells, std::get<screen_manager::ScreenCells>(parsed)))
                << name;
        }
    }
    EXPECT_EQ(builtIn->screens.size(), files);
    EXPECT_EQ(screen_manager::BuiltInLibrary("nosuch"), nullptr);
}

}  // namespace
