#pragma once
// A wager calculator run in the headless PC, with cap.cfg in a fresh directory, and what the
// scenario tests read back: whole screen rows, tones, the menu bar, printouts.
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "calculator/calculator.h"
#include "tests/headless/headless_pc.h"
#include "tests/support/temp_dir.h"

namespace calculator_testing {

// Colour attributes of the colour scheme: normal, reverse and accent on grey.
inline constexpr std::uint8_t kNormal = pc::ClippedAttribute(15, 1);
inline constexpr std::uint8_t kReverse = pc::ClippedAttribute(1, 7);
inline constexpr std::uint8_t kAccent = pc::ClippedAttribute(4, 7);

inline const std::string kFrameTop = "\xC9" + std::string(78, '\xCD') + "\xBB";
inline const std::string kFrameBottom = "\xC8" + std::string(78, '\xCD') + "\xBC";
inline const std::string kRuleLine(80, '\xCD');

// An 80-column screen row: blanks with the texts at their columns.
inline std::string Row(std::initializer_list<std::pair<int, std::string_view>> texts) {
    std::string row(80, ' ');
    for (const auto& [col, text] : texts)
        row.replace(static_cast<std::size_t>(col - 1), text.size(), text);
    return row.substr(0, 80);
}

// A printout as it should be, byte for byte, from tests/calculator/golden.
inline std::string Golden(std::string_view name) {
    std::ifstream in(
        std::string(DOGRUN_SOURCE_DIR) + "/tests/calculator/golden/" + std::string(name),
        std::ios::binary);
    EXPECT_TRUE(in.good()) << "no golden file " << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct CalculatorRun {
    testing_support::TempDir dir;
    pc::headless::HeadlessPc pc{dir.path()};

    explicit CalculatorRun(std::string_view capCfg = "C\r\n") { dir.write("cap.cfg", capCfg); }

    pc::Ending run() {
        return pc.run([](pc::Pc& p) { calculator::Calculator(p).run(); });
    }
    // Runs until the key script is used up, which must happen at a key wait.
    void runToEndOfScript() {
        const pc::Ending e = run();
        ASSERT_EQ(e.kind, pc::Ending::Kind::scriptEnd) << e.message << "\n" << pc.dump();
    }

    // All the time the calculator waited on the clock.
    pc::Duration waited() const {
        pc::Duration total{};
        for (const pc::Duration d : pc.waits()) total += d;
        return total;
    }

    int tonesOf(double hz) const {
        int n = 0;
        for (const auto& t : pc.tones()) n += !t.beep && t.hz == hz;
        return n;
    }
    // The menu row whose item is shown in the reverse colours, 0 when none is; below the first
    // item's row as far as any menu could reach.
    int menuBarRow() const {
        int found = 0;
        for (int r = 11; r <= 23; ++r)
            if (pc.attr(r, 25) == kReverse) found = found ? -1 : r;
        return found;
    }
};

}  // namespace calculator_testing
