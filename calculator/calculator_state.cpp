#include "calculator/calculator_state.h"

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

}  // namespace calculator
