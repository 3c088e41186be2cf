#pragma once
// The form screens by number, and the field tables of the two forms the handicapper fills in:
// the dog form (screens 1 and 2) and the race form (screens 5 and 6). Odd numbers are the
// monochrome variants, even numbers the colour variants of the same screen.
#include <span>
#include <string>
#include <string_view>

#include "forms/field_def.h"
#include "forms/form_state.h"

namespace forms {

struct ScreenEntry {
    std::string_view screenFile;
    std::span<const FieldDef> fields;  // in the order the cursor moves through them
};

// The entry of screen 1 to 8.
const ScreenEntry& CatalogueEntry(int screenNumber);

// The name the screen manager knows a screen by: its file name without the last four
// characters (the ".SCR"), so "CAPDATE.SCR" is shown as CAPDATE.
std::string ScreenName(std::string_view screenFile);

// Sets the field count from the catalogue and fills field definitions 1 to that count from
// the screen's table; the definitions beyond the count keep what they held.
void LoadFieldTable(FormState& state, int screenNumber);

}  // namespace forms
