#pragma once
// The screens of the calculator menu. Each draws itself afresh, runs until the user asks
// for the menu (or has printed), and returns to the menu loop.
#include "calculator/calculator_state.h"
#include "pc/pc.h"

namespace calculator {

void ShowStandardPayoffs(pc::Pc& pc, CalculatorState& state);    // standard_payoffs.cpp
void ReturnPerWager(pc::Pc& pc, const CalculatorState& state);   // returns.cpp
void ReturnPerOdds(pc::Pc& pc, const CalculatorState& state);    // returns.cpp
void DailyDouble(pc::Pc& pc, const CalculatorState& state);      // daily_double.cpp
void Perfecta(pc::Pc& pc, const CalculatorState& state);         // perfecta.cpp
void Trifecta(pc::Pc& pc, const CalculatorState& state);         // trifecta.cpp
void ExoticTickets(pc::Pc& pc, const CalculatorState& state);    // exotic_tickets.cpp
void OddsInEveryForm(pc::Pc& pc, const CalculatorState& state);  // odds_in_every_form.cpp
void Stakes(pc::Pc& pc, const CalculatorState& state);           // stakes.cpp

}  // namespace calculator
