#pragma once
// The records of the two forms in and out of their field values, and a value as its field
// shows it. The form engine fills its fields so; a race card holds the same values.
#include <array>
#include <string>

#include "forms/field_def.h"
#include "forms/form_state.h"
#include "forms/records.h"

namespace forms {

// Field 1 is values[0].
using FieldValues = std::array<std::string, kMaxFields>;

// The dog form's rail and wide remarks, fields 6 and 7.
inline constexpr int kRailField = 6;
inline constexpr int kWideField = 7;

void RaceToFields(const RaceInfo& race, FieldValues& values);
void FieldsToRace(const FieldValues& values, RaceInfo& race);
// Numbers go in as their standard number form, a real with its value as held; FieldAsShown
// cuts them to the field.
void DogToFields(const DogForm& dog, FieldValues& values);
void FieldsToDog(const FieldValues& values, DogForm& dog);
// One field into the record: the number a numeric field's value reads as (fields 2 to 11),
// the text of any other, as FieldsToDog takes them.
void SetDogNumber(int field, double number, DogForm& dog);
void SetDogText(int field, std::string text, DogForm& dog);

// The value exactly as long as its field, as the field shows it: a number right-aligned
// before the point with its fraction cut or filled with zeros (30 shows "30.00" and 42.515
// "42.51" in "##.##"), a text padded with blanks, and the literals of the edit picture in
// their places, so an empty date shows "  /  /  ".
std::string FieldAsShown(const FieldDef& def, std::string value);

}  // namespace forms
