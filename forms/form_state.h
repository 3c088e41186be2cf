#pragma once
// The one form state of the handicapper: which screen is up, its fields and their values,
// and where the user is in it.
#include <array>
#include <cstdint>
#include <string>

#include "forms/field_def.h"

namespace forms {

inline constexpr int kMaxFields = 15;
// A screen number no caller requests: set as the last screen shown, it makes the next
// ShowForm draw its screen anew.
inline constexpr std::int16_t kNoScreenShown = 8;

struct FormState {
    std::int16_t screenNumber = 1;  // 1 to 8, see the screen catalogue
    std::int16_t lastScreenShown = kNoScreenShown;
    bool loadDefaults = true;  // fill the record with its defaults before showing it
    std::int16_t fieldCount = 0;
    std::array<FieldDef, kMaxFields> fieldDefs{};
    // Texts, each exactly as long as its field once formatted for display.
    std::array<std::string, kMaxFields> fieldValues{};
    std::int16_t currentField = 1;
    std::int16_t savedField = 1;  // the field on which EditField was last entered
    bool formFinished = false;    // set by Esc
    bool errorFlag = false;       // set by a refused key or value, cleared by the next key

    // Fields are numbered from 1.
    FieldDef& fieldDef(int field) { return fieldDefs[static_cast<std::size_t>(field - 1)]; }
    const FieldDef& fieldDef(int field) const {
        return fieldDefs[static_cast<std::size_t>(field - 1)];
    }
    std::string& fieldValue(int field) { return fieldValues[static_cast<std::size_t>(field - 1)]; }
    const std::string& fieldValue(int field) const {
        return fieldValues[static_cast<std::size_t>(field - 1)];
    }
};

}  // namespace forms
