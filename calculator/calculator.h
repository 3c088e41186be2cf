#pragma once
// The wager calculator oddcal: start-up from cap.cfg, the Stakewise menu with its screens,
// and the way back to the handicapper, which takes this program's place.
#include "calculator/calculator_state.h"
#include "pc/pc.h"

namespace calculator {

class Calculator {
public:
    explicit Calculator(pc::Pc& pc) : pc_(pc) {}

    // Runs until the user goes back to the handicapper; a cap.cfg that cannot be read stops it
    // with a message instead.
    [[noreturn]] void run();

private:
    void startUp();
    void readConfiguration();
    int menu();
    [[noreturn]] void returnToHandicapper();

    pc::Pc& pc_;
    CalculatorState state_;
};

}  // namespace calculator
