#pragma once
// What the wager calculator holds for the whole of a run: the first line of cap.cfg, the
// colours chosen from it, the fixed lines of its screens and the payoff table. All of it is
// set at start-up; only the alignment blanks of the payoff table are added later.
#include <string>
#include <string_view>

#include "calculator/payoff_table.h"
#include "common/colors.h"
#include "pc/pc.h"

namespace calculator {

struct CalculatorState {
    std::string cfgLine;
    common::ColorSet colors;
    int accentColor = 0;
    std::string frameTop;     // 80 characters: corner, 78 double lines, corner
    std::string frameBottom;  // 80 characters
    std::string ruleLine;     // 80 double lines
    std::string blankLine;    // 72 blanks
    PayoffTable payoffTable;
};

// Code page 437 characters of the frames.
inline constexpr char kFrameSide = '\xBA';  // a double vertical line

// The framed title of a screen in the current colours: frameTop on row `top`, the title
// between two side lines on the row below, frameBottom under it.
void WriteTitleFrame(pc::Pc& pc, const CalculatorState& state, int top, int titleCol,
                     std::string_view title);

// The framed title of a screen in the reverse colours: the frame's lines in the accent on grey,
// the title between them in the reverse colours, which are set again afterwards.
void WriteAccentFrame(pc::Pc& pc, const CalculatorState& state, int top, int titleCol,
                      std::string_view title);

// The three colour pairs of the calculator screens.
void NormalColors(pc::Pc& pc, const CalculatorState& state);
void ReverseColors(pc::Pc& pc, const CalculatorState& state);
void AccentOnGrey(pc::Pc& pc, const CalculatorState& state);

}  // namespace calculator
