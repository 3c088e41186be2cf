// Showing a form: the screen, the record in its fields, the form loop, the checks of every
// field once the user is done, and the values back into the record.
#include <string>

#include "common/number_form.h"
#include "common/prompt_line.h"
#include "common/screen_command.h"
#include "forms/field_help.h"
#include "forms/form_engine.h"
#include "forms/record_fields.h"
#include "forms/screen_catalogue.h"

namespace forms {
namespace {

// Blanks the prompt line in light grey on black.
void BlankPromptLine(pc::Pc& pc) {
    pc.console().color(7, 0);
    pc.console().locate(25, 1);
    pc.console().printBlanks(78);
}

}  // namespace

FormEngine::FormEngine(pc::Pc& pc, const common::ColorSet& screenColours, RaceInfo& race,
                       DogForm& dog)
    : pc_(pc), colours_(screenColours), race_(race), dog_(dog) {}

void FormEngine::ShowForm() {
    if (state.screenNumber != state.lastScreenShown) {
        LoadFieldTable(state, state.screenNumber);
        // Nobody is to see the form half drawn: the picture stays dark until every field
        // stands on the new screen.
        pc_.video().setDisplayEnabled(false);
        common::SendScreenCommand(
            pc_, "~X:S=" + ScreenName(CatalogueEntry(state.screenNumber).screenFile) + "/");
        pc_.video().setBorder(colours_.borderColor);
    }
    if (state.loadDefaults) loadDefaults();
    recordToFields();
    PaintAllFields();
    pc_.video().setDisplayEnabled(true);

    state.currentField = 1;
    state.lastScreenShown = state.screenNumber;
    BlankPromptLine(pc_);
    if (state.fieldCount == 0) return;

    pc_.console().cursorShape(0, 13);
    state.formFinished = false;
    for (;;) {
        while (!state.formFinished) {
            EditField();
            if (isDogForm()) {
                ShowFieldHelp(pc_, colours_, state.currentField);
                applyRemarkRule();
            }
        }
        BlankPromptLine(pc_);
        pc_.console().locate(25, 15);
        pc_.console().print("... Please WAIT A Moment While Checking Fields ...");

        // The first field that fails keeps the user in the form, on that field, with its
        // message on row 25.
        for (int field = 1; field <= state.fieldCount && !state.errorFlag; ++field) {
            state.currentField = static_cast<std::int16_t>(field);
            CheckFieldValue();
        }
        if (!state.errorFlag) break;
        state.formFinished = false;
    }
    state.currentField = state.savedField;
    fieldsToRecord();
}

void FormEngine::applyRemarkRule() {
    const double remarks = common::ReadNumber(state.fieldValue(kRailField)) +
                           common::ReadNumber(state.fieldValue(kWideField));
    if (common::RoundToInt16(remarks) <= kRemarkLimit) return;
    pc_.speaker().beep();
    common::ShowPromptLine(pc_, 25, colours_.textBack, colours_.textFore,
                           "You can't have more than 6 remarks.");
    state.currentField = kRailField;
    // Esc does not finish a dog with too many remarks: the user stays on the rail remarks.
    state.formFinished = false;
}

void FormEngine::loadDefaults() {
    if (isDogForm()) dog_ = DogForm{};
    if (isRaceForm()) race_ = RaceInfo{"", "10/01/87", ""};
}

void FormEngine::recordToFields() {
    if (isRaceForm()) RaceToFields(race_, state.fieldValues);
    if (isDogForm()) DogToFields(dog_, state.fieldValues);
}

void FormEngine::fieldsToRecord() {
    if (isRaceForm()) FieldsToRace(state.fieldValues, race_);
    if (isDogForm()) FieldsToDog(state.fieldValues, dog_);
}

void FormEngine::PaintAllFields() {
    for (int field = 1; field <= state.fieldCount; ++field) {
        state.fieldValue(field) = FieldAsShown(state.fieldDef(field), state.fieldValue(field));
        PaintField(field);
    }
}

void FormEngine::PaintField(int field) {
    const FieldDef& def = state.fieldDef(field);
    pc::Console& console = pc_.console();
    console.color(def.foreground, def.background);
    console.showCursor(false);
    console.locate(def.row, def.column);
    console.print(state.fieldValue(field));
}

}  // namespace forms
