#include "calculator/calculator_state.h"

#include "calculator/text_entry.h"

namespace calculator {

void NormalColors(pc::Pc& pc, const CalculatorState& state) {
    pc.console().color(state.colors.textFore, state.colors.textBack);
}

// The background is taken modulo 8, so bright white behind the text shows as light grey.
void ReverseColors(pc::Pc& pc, const CalculatorState& state) {
    pc.console().color(state.colors.textBack, state.colors.textFore);
}

void AccentOnGrey(pc::Pc& pc, const CalculatorState& state) {
    pc.console().color(state.accentColor, state.colors.textFore);
}

// Only the side lines and the title are written on the middle row, so the cells between them keep
// what the screen held before.
void WriteTitleFrame(pc::Pc& pc, const CalculatorState& state, int top, int titleCol,
                     std::string_view title) {
    WriteAt(pc, top, 1, state.frameTop);
    WriteAt(pc, top + 1, 1, std::string(1, kFrameSide));
    WriteAt(pc, top + 1, titleCol, title);
    WriteAt(pc, top + 1, 80, std::string(1, kFrameSide));
    WriteAt(pc, top + 2, 1, state.frameBottom);
}

void WriteAccentFrame(pc::Pc& pc, const CalculatorState& state, int top, int titleCol,
                      std::string_view title) {
    AccentOnGrey(pc, state);
    WriteAt(pc, top, 1, state.frameTop);
    WriteAt(pc, top + 1, 1, std::string(1, kFrameSide));
    ReverseColors(pc, state);
    WriteAt(pc, top + 1, titleCol, title);
    AccentOnGrey(pc, state);
    WriteAt(pc, top + 1, 80, std::string(1, kFrameSide));
    WriteAt(pc, top + 2, 1, state.frameBottom);
    ReverseColors(pc, state);
}

}  // namespace calculator
