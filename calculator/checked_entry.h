#pragma once
// The entries of the ticket, odds and stakes screens: a line entry read by one of the readers of
// the money of betting and asked again, in its place, until the reader takes it. A refused entry
// sounds the short high tone of a refused dog number, is wiped from its row, and what is wrong
// with it stands on the bottom row until an entry is taken.
#include <string>
#include <string_view>
#include <utility>

#include "calculator/text_entry.h"
#include "pc/pc.h"
#include "wagering/reading.h"

namespace calculator {

// The bottom row, where the faults of entries and the notices of the screens are told.
inline constexpr int kNoticeRow = 25;

// Tells the text on the bottom row, from column 2, in place of what stood there.
void ShowNotice(pc::Pc& pc, std::string_view text);

// Wipes the typed entry (the prompt at the row and column, then the typed text, which may have
// run on over the next rows) and writes the prompt again with the text typed, blanks around it
// dropped, cut at the end of the row.
void ShowTakenEntry(pc::Pc& pc, int row, int col, std::string_view prompt, std::string_view typed);

// A refused entry: the tone, the entry wiped, the fault on the bottom row.
void RefuseEntry(pc::Pc& pc, int row, int col, std::string_view prompt, std::string_view typed,
                 std::string_view fault);

// A number from 1 to `count`, as typed (blanks around allowed): the number of an item of a list
// on the screen. Faults read, for example, "x" is not one of 1 to 12
wagering::Reading<int> ReadListNumber(std::string_view typed, int count);

// The entry at the row and column with the prompt, read by `read` (the typed text to a
// wagering::Reading), asked again until it is taken; gives the value read, and the entry shows
// as ShowTakenEntry leaves it.
template <typename Read>
auto CheckedEntry(pc::Pc& pc, int row, int col, std::string_view prompt, const Read& read) {
    for (;;) {
        pc.console().locate(row, col);
        const std::string typed = LineEntry(pc, prompt);
        auto reading = read(std::string_view(typed));
        if (reading.ok()) {
            ShowNotice(pc, "");
            ShowTakenEntry(pc, row, col, prompt, typed);
            return std::move(*reading.value);
        }
        RefuseEntry(pc, row, col, prompt, typed, reading.fault);
    }
}

}  // namespace calculator
