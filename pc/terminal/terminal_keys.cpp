#include "pc/terminal/terminal_keys.h"

#include <curses.h>
#include <term.h>

#include <algorithm>
#include <cstring>

#include "pc/terminal/key_table.h"

namespace pc::terminal {
namespace {

// A string capability's value as the description holds it: none where it is absent or
// cancelled.
const char* ValueOf(const char* s) {
    // (char*)-1 is how a description marks a capability cancelled.
    // NOLINTNEXTLINE(performance-no-int-to-ptr): curses' own mark, compared and never followed
    return s == nullptr || s == reinterpret_cast<const char*>(-1) || *s == '\0' ? nullptr : s;
}

// The order of the table: byte by byte, as the sequences are a few bytes each.
bool Before(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
    return a.size() < b.size();
}

bool Begins(std::string_view whole, std::string_view start) {
    if (start.size() > whole.size()) return false;
    for (std::size_t i = 0; i < start.size(); ++i)
        if (whole[i] != start[i]) return false;
    return true;
}

}  // namespace

TerminalKeys TerminalKeys::Of(const term* description) {
    TerminalKeys keys;
    // The description's string capabilities, the standard ones first and then those of its
    // own, as curses lays them out for whoever reads them (the capability names of term.h read
    // the same table).
    const auto* type = reinterpret_cast<const TERMTYPE*>(description);
    if (type == nullptr) return keys;
    const int standard = type->num_Strings - type->ext_Strings;
    const int firstExtended = type->ext_Booleans + type->ext_Numbers;
    // Codes of their own for the keys without a fixed curses code, as curses numbers them from
    // KEY_MAX on; the standard ones of that kind after those.
    const auto ownCode = [&](int index) {
        return index >= standard ? KEY_MAX + (index - standard)
                                 : KEY_MAX + type->num_Strings + index;
    };
    keys.keys_.reserve(static_cast<std::size_t>(type->num_Strings) + CommonKeySequences().size());

    // The standard keys, and of two with one sequence the later by name.
    std::vector<const char*> names;  // of the keys_ so far, standard ones all
    for (int i = 0; i < standard; ++i) {
        const char* value = ValueOf(type->Strings[i]);
        if (value == nullptr || strnames[i][0] != 'k') continue;
        const int code = StandardKeyCode(strnames[i]).value_or(ownCode(i));
        const auto at = keys.find(value);
        const auto n = static_cast<std::size_t>(at - keys.keys_.begin());
        if (at != keys.keys_.end() && at->sequence == value) {
            if (std::string_view(names[n]) < strnames[i]) {
                at->code = code;
                names[n] = strnames[i];
            }
            continue;
        }
        keys.keys_.insert(at, {value, code});
        names.insert(names.begin() + static_cast<std::ptrdiff_t>(n), strnames[i]);
    }

    // The others, and the named ones among them.
    std::vector<std::pair<std::string_view, std::uint8_t>> named;
    for (int i = standard; i < type->num_Strings; ++i) {
        const char* name = type->ext_Names[firstExtended + (i - standard)];
        const char* value = ValueOf(type->Strings[i]);
        if (value == nullptr || name == nullptr || name[0] != 'k') continue;
        keys.addUnlessTaken(value, ownCode(i));
        for (const NamedKey& k : NamedKeys())
            if (k.capability[1] == name[1] && std::strcmp(k.capability, name) == 0)
                named.emplace_back(value, k.scan);
    }
    for (const KeySequence& k : CommonKeySequences()) keys.addUnlessTaken(k.bytes, k.cursesKey);

    for (const auto& [sequence, scan] : named)
        if (const int code = keys.lookup(sequence); code > 0) keys.named_.emplace_back(code, scan);
    return keys;
}

std::size_t TerminalKeys::place(std::string_view sequence) const {
    std::size_t first = 0, count = keys_.size();
    while (count > 0) {
        const std::size_t half = count / 2;
        if (Before(keys_[first + half].sequence, sequence)) {
            first += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    return first;
}

std::vector<TerminalKeys::Key>::iterator TerminalKeys::find(std::string_view sequence) {
    return keys_.begin() + static_cast<std::ptrdiff_t>(place(sequence));
}

std::optional<std::uint8_t> TerminalKeys::namedScan(int code) const {
    for (const auto& [named, scan] : named_)
        if (named == code) return scan;
    return std::nullopt;
}

int TerminalKeys::lookup(std::string_view sequence) const {
    // The key that the sequence is or begins with, the shortest, as curses' table answers.
    for (std::size_t n = 1; n <= sequence.size(); ++n) {
        const std::string_view start = sequence.substr(0, n);
        const std::size_t at = place(start);
        if (at < keys_.size() && keys_[at].sequence == start) return keys_[at].code;
    }
    const std::size_t at = place(sequence);
    return at < keys_.size() && Begins(keys_[at].sequence, sequence) ? -1 : 0;
}

void TerminalKeys::addUnlessTaken(std::string_view sequence, int code) {
    if (lookup(sequence) != 0) return;
    keys_.insert(find(sequence), {sequence, code});
}

}  // namespace pc::terminal
