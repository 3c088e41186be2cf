#pragma once
// The check of a whole field value against its definition: the limits of a number, and for a
// date a month and a day that exist and the range of dates. The form shows its refusals on
// row 25; a race card reports them for the column that holds the value.
#include <string>
#include <string_view>

#include "forms/field_def.h"

namespace forms {

enum class ValueFault { none, aboveMaximum, belowMinimum, badMonth, badDay, outsideRange };

// What is wrong with the value of a field so defined, none when it may stand.
ValueFault CheckValue(const FieldDef& def, std::string_view value);
// The same for the number that a numeric field's value reads as: its limits.
ValueFault CheckNumber(const FieldDef& def, double number);

// A character as a place of the edit picture takes it: "U" makes a letter upper case, "L"
// lower case; other places take it as it is.
char CaseForPicture(char picture, char key);

// A date limit, a day number, as MM/DD/YYYY: with two-digit years the limits of the window
// would read as if the last came first.
std::string DateLimitText(float dayNumber);

}  // namespace forms
