#pragma once
// The handicapper's form engine: it shows a form screen, puts a record into its fields, lets
// the user fill them in one field at a time and checks every key and every field before the
// values go back into the record.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/colors.h"
#include "forms/form_state.h"
#include "forms/records.h"
#include "pc/pc.h"

namespace forms {

// The cursor of the field being edited. The checks use it too: the key check looks at the
// edit picture under it, and an error message puts the cursor back there.
struct FieldCursor {
    std::int16_t position = 1;  // in the field value and edit picture, 1 to the field length
    std::int16_t column = 1;    // on the screen: field column + position - 1
};

class FormEngine {
public:
    // The colours are the program's and change when the user changes the monitor type.
    FormEngine(pc::Pc& pc, const common::ColorSet& screenColours, RaceInfo& race, DogForm& dog);

    // Set the screen number, the last screen shown and the load-defaults flag before ShowForm.
    FormState state;
    FieldCursor cursor;

    // Shows the screen of the form state with the record of that screen in its fields and
    // returns once the user has finished the form with Esc and every field has passed its
    // check (at once for a screen without fields). The record then holds the values.
    void ShowForm();
    // Formats every field value for display and draws it.
    void PaintAllFields();
    // Draws one field value at its place in its colours, the cursor hidden.
    void PaintField(int field);

    // Edits the current field until the user leaves it for the previous or next field, or
    // finishes the form with Esc.
    void EditField();

    // Decides whether the typed character may go into the current field at the cursor, and
    // may turn it into its upper-case or lower-case form.
    void CheckFieldKey(char& key);
    // Checks the whole value of the current field.
    void CheckFieldValue();
    // Sets the error flag, beeps, shows the message on row 25 and throws away the keys
    // typed ahead.
    void ShowFieldError(std::string_view message);

private:
    bool isDogForm() const { return state.screenNumber == 1 || state.screenNumber == 2; }
    bool isRaceForm() const { return state.screenNumber == 5 || state.screenNumber == 6; }
    void loadDefaults();
    void recordToFields();
    void fieldsToRecord();
    void applyRemarkRule();

    // The editor's steps.
    void enterField();
    void showCursor();
    // A key without a character, or Backspace, Enter or Esc.
    void keyAction(const std::string& key);
    void storeCharacter(char c);
    void advance();
    void moveLeft();
    void previousField();
    void nextField();
    void firstPosition();
    void lastPosition();
    void deleteCharacter();
    void insertCharacter();

    pc::Pc& pc_;
    const common::ColorSet& colours_;
    RaceInfo& race_;
    DogForm& dog_;

    // What the editor keeps while a field is edited.
    std::int16_t pointPosition_ = 0;  // of "." in an "N" field's picture, or length + 1
    bool freshEntry_ = false;         // the first digit replaces the whole number
    bool overwrite_ = false;          // keys overwrite in place instead of filling from the right
    bool leave_ = false;
};

}  // namespace forms
