// The field editor: the keys of one field, numbers entered like on a pocket calculator, and
// the moves to the previous and next field.
#include <cstddef>
#include <string>

#include "forms/form_engine.h"

namespace forms {
namespace {

// What a key does in a field, by the key table: keys without a character by their scan code,
// and Backspace, Enter and Esc.
enum class EditKey { none, right, left, up, down, home, end, ins, del, esc };

EditKey EditKeyOf(const std::string& key) {
    if (key.size() == 2) {
        switch (static_cast<std::uint8_t>(key[1])) {
            case pc::scan::kRight:
                return EditKey::right;
            case pc::scan::kLeft:
                return EditKey::left;
            case pc::scan::kUp:
                return EditKey::up;
            case pc::scan::kDown:
                return EditKey::down;
            case pc::scan::kHome:
                return EditKey::home;
            case pc::scan::kEnd:
                return EditKey::end;
            case pc::scan::kIns:
                return EditKey::ins;
            case pc::scan::kDel:
                return EditKey::del;
            default:
                return EditKey::none;  // the function keys and the rest
        }
    }
    if (key == "\b") return EditKey::left;  // moves left; nothing is deleted
    if (key == "\r") return EditKey::down;
    if (key == "\x1b") return EditKey::esc;
    return EditKey::none;
}

// A position of a value, counted from 1, as the index of its character.
std::size_t Place(int position) {
    return static_cast<std::size_t>(position - 1);
}

// Characters `from` to `to` of a value, counted from 1; empty when `to` is before `from`.
std::string Mid(const std::string& s, int from, int to) {
    if (to < from) return {};
    return s.substr(Place(from), Place(to) - Place(from) + 1);
}

}  // namespace

void FormEngine::EditField() {
    enterField();
    pc::Keyboard& keyboard = pc_.keyboard();
    while (!leave_) {
        const std::string key = keyboard.waitKey();
        const FieldDef& def = state.fieldDef(state.currentField);
        const bool numeric = def.typeCode == 'N';

        // The message of the refused key or failed check goes with the next key, and the
        // cursor goes back into the field even when the key does nothing.
        if (state.errorFlag) {
            state.errorFlag = false;
            pc_.console().color(7, 0);
            pc_.console().showCursor(false);
            pc_.console().locate(25, 1);
            pc_.console().printBlanks(79);
            showCursor();
        }

        if (key.size() == 2 || EditKeyOf(key) != EditKey::none) {
            keyAction(key);
        } else if (numeric && key == ".") {
            overwrite_ = true;
            freshEntry_ = false;
            // The point takes the cursor into the fraction. Once it is there (the editor jumps
            // over the point by itself when the whole part is full) a "." typed from habit
            // must not skip a decimal place: "31.50" is 31.50, not 31.05.
            if (cursor.position < pointPosition_) advance();
        } else {
            char c = key[0];
            const auto code = static_cast<unsigned char>(c);
            if (code < 32 || code > 126) continue;
            CheckFieldKey(c);
            if (state.errorFlag) continue;  // the key is dropped; its message stays
            storeCharacter(c);
            PaintField(state.currentField);
            advance();
        }
        // A whole-field check failed on the way out: the field starts over.
        if (state.errorFlag) enterField();
    }
}

void FormEngine::enterField() {
    const FieldDef& def = state.fieldDef(state.currentField);
    if (def.typeCode == 'N') {
        freshEntry_ = true;
        overwrite_ = false;
        const auto point = def.editPicture.find('.');
        pointPosition_ = static_cast<std::int16_t>(
            point == std::string_view::npos ? def.length + 1 : static_cast<int>(point) + 1);
        cursor.position = static_cast<std::int16_t>(pointPosition_ - 1);
    } else {
        cursor.position = 1;
    }
    while (cursor.position < def.length && !IsPlaceholder(def.pictureAt(cursor.position)))
        ++cursor.position;
    cursor.column = static_cast<std::int16_t>(def.column + cursor.position - 1);
    showCursor();
    state.savedField = state.currentField;
    leave_ = false;
}

void FormEngine::showCursor() {
    pc_.console().locate(state.fieldDef(state.currentField).row, cursor.column);
    pc_.console().showCursor(true);
}

void FormEngine::keyAction(const std::string& key) {
    const EditKey action = EditKeyOf(key);
    if (state.fieldDef(state.currentField).typeCode == 'N') {
        if (action == EditKey::home || action == EditKey::end) return;
        // Moving about in a number ends its fresh entry: keys then overwrite in place.
        if (action == EditKey::ins || action == EditKey::left || action == EditKey::right) {
            overwrite_ = true;
            freshEntry_ = false;
        }
    }
    switch (action) {
        case EditKey::esc:
            leave_ = true;
            state.formFinished = true;
            return;
        case EditKey::right:
            return advance();
        case EditKey::left:
            return moveLeft();
        case EditKey::up:
            return previousField();
        case EditKey::down:
            return nextField();
        case EditKey::home:
            return firstPosition();
        case EditKey::end:
            return lastPosition();
        case EditKey::ins:
            return insertCharacter();
        case EditKey::del:
            return deleteCharacter();
        case EditKey::none:
            return;
    }
}

void FormEngine::storeCharacter(char c) {
    const FieldDef& def = state.fieldDef(state.currentField);
    std::string& value = state.fieldValue(state.currentField);
    const int p = cursor.position;
    if (def.typeCode == 'N' && freshEntry_) {
        // The first digit replaces the whole number.
        const auto length = static_cast<std::size_t>(def.length);
        value = (std::string(Place(p), ' ') + c + "." + std::string(length, '0')).substr(0, length);
        freshEntry_ = false;
    } else if (def.typeCode == 'N' && !overwrite_ && value.front() == ' ') {
        // Digits fill the integer part from the right, as on a pocket calculator.
        value = Mid(value, 2, p) + c + Mid(value, p + 1, def.length);
    } else {
        if (def.typeCode == 'N') overwrite_ = true;
        value[Place(p)] = c;
    }
}

void FormEngine::advance() {
    const FieldDef& def = state.fieldDef(state.currentField);
    if (def.typeCode == 'N' && !overwrite_) {
        // Until the integer part is full the cursor stays on its last place.
        if (state.fieldValue(state.currentField).front() == ' ') {
            cursor.position = static_cast<std::int16_t>(pointPosition_ - 1);
            cursor.column = static_cast<std::int16_t>(def.column + cursor.position - 1);
            return showCursor();
        }
        overwrite_ = true;
    }
    while (cursor.position < def.length) {
        ++cursor.position;
        ++cursor.column;
        if (IsPlaceholder(def.pictureAt(cursor.position))) return showCursor();
    }
    nextField();
}

void FormEngine::moveLeft() {
    const FieldDef& def = state.fieldDef(state.currentField);
    const std::string& value = state.fieldValue(state.currentField);
    for (;;) {
        if (cursor.column == def.column) return previousField();
        // A sign or blank of a number is as far left as its digits go.
        const char here = value[Place(cursor.position)];
        if (def.typeCode == 'N' && (here == ' ' || here == '+' || here == '-')) return;
        --cursor.position;
        --cursor.column;
        if (IsPlaceholder(def.pictureAt(cursor.position))) return showCursor();
    }
}

void FormEngine::previousField() {
    CheckFieldValue();
    if (state.errorFlag) return;
    leave_ = true;
    state.currentField = static_cast<std::int16_t>(
        state.currentField == 1 ? state.fieldCount : state.currentField - 1);
}

void FormEngine::nextField() {
    CheckFieldValue();
    if (state.errorFlag) return;
    leave_ = true;
    state.currentField = static_cast<std::int16_t>(
        state.currentField == state.fieldCount ? 1 : state.currentField + 1);
}

void FormEngine::firstPosition() {
    const FieldDef& def = state.fieldDef(state.currentField);
    cursor.position = 1;
    while (cursor.position < def.length && !IsPlaceholder(def.pictureAt(cursor.position)))
        ++cursor.position;
    cursor.column = static_cast<std::int16_t>(def.column + cursor.position - 1);
    showCursor();
}

void FormEngine::lastPosition() {
    const FieldDef& def = state.fieldDef(state.currentField);
    cursor.position = def.length;
    while (cursor.position > 1 && !IsPlaceholder(def.pictureAt(cursor.position))) --cursor.position;
    cursor.column = static_cast<std::int16_t>(def.column + cursor.position - 1);
    showCursor();
}

void FormEngine::deleteCharacter() {
    const FieldDef& def = state.fieldDef(state.currentField);
    std::string& value = state.fieldValue(state.currentField);
    const int p = cursor.position;
    const int n = def.length;
    if (def.typeCode == 'N' && p < pointPosition_) {
        // The digits left of the cursor move one place right. (The blank as a character: as a
        // string, GCC 12 at -O3 warns falsely of an overlapping copy.)
        value = ' ' + Mid(value, 1, p - 1) + Mid(value, p + 1, n);
    } else if (def.typeCode == 'N') {
        value = Mid(value, 1, p - 1) + Mid(value, p + 1, n) + "0";
    } else if (def.literalCount == 0) {
        value = Mid(value, 1, p - 1) + Mid(value, p + 1, n) + " ";
    } else {
        // Only the group of places that holds the cursor closes up; literals and the later
        // groups stay where they are.
        int k = 0;
        while (p + k < n && IsPlaceholder(def.pictureAt(p + k + 1))) ++k;
        value = Mid(value, 1, p - 1) + Mid(value, p + 1, p + k) + " " + Mid(value, p + k + 1, n);
    }
    --cursor.position;
    --cursor.column;
    PaintField(state.currentField);
    advance();
}

void FormEngine::insertCharacter() {
    const FieldDef& def = state.fieldDef(state.currentField);
    std::string& value = state.fieldValue(state.currentField);
    const int p = cursor.position;
    const int n = def.length;
    if (def.typeCode == 'N' && p < pointPosition_) {
        // The first digit is lost and those left of the cursor move one place left.
        value = Mid(value, 2, p) + "0" + Mid(value, p + 1, n);
    } else if (def.typeCode == 'N') {
        value = Mid(value, 1, p - 1) + "0" + Mid(value, p, n - 1);
    } else if (def.literalCount == 0) {
        value = Mid(value, 1, p - 1) + " " + Mid(value, p, n - 1);
    } else {
        // Unlike a delete, the shift runs across the literals into the later groups; the
        // character of the last place is lost.
        std::string shifted = value;
        shifted[Place(p)] = ' ';
        int from = p;  // the place whose character moves on to the next place
        for (int i = p + 1; i <= n; ++i) {
            if (!IsPlaceholder(def.pictureAt(i))) {
                shifted[Place(i)] = def.pictureAt(i);
                continue;
            }
            shifted[Place(i)] = value[Place(from)];
            from = i;
        }
        value = shifted;
    }
    --cursor.position;
    --cursor.column;
    PaintField(state.currentField);
    advance();
}

}  // namespace forms
