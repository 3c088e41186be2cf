#pragma once
// The dates a card may hold. The program writes YYYY-MM-DD; a spreadsheet that saves the card
// again writes its own forms, which are read as well where they cannot be mistaken, month
// before day as the forms type dates: YYYY-MM-DD, YYYY/MM/DD, MM/DD/YYYY and MM/DD/YY (the
// forms' window of two-digit years), month and day of one digit too in the forms with slashes
// (12/4/2026), each with a time of midnight or without (2026-12-24 00:00:00, 12/24/26 00:00).
#include <string>
#include <string_view>

namespace handicapper {

// The forms read, as a refusal names them.
inline constexpr std::string_view kCardDateForms = "YYYY-MM-DD, YYYY/MM/DD, MM/DD/YYYY or MM/DD/YY";

// The date of a cell as the form's MM/DD/YY, its month and day not yet checked; the empty cell
// gives the empty date. False with what is wrong.
bool CardDate(std::string_view cell, std::string& date, std::string& what);

}  // namespace handicapper
