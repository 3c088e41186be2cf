#pragma once
// The direct screen routines: they read and write cells of video memory without the cursor,
// never moving it and never touching the current colours. Every cell is written in step with
// the display, one cell per retrace as on a colour adapter, which the clock turns into time.
// Cells are consecutive, so a text that runs past column 80 goes on in the next row.
#include <cstdint>
#include <span>
#include <string_view>

#include "pc/pc.h"

namespace screen {

class DirectScreen {
public:
    explicit DirectScreen(pc::Pc& pc) : pc_(pc) {}

    void QPRINT(int row, int col, std::string_view text, int attr);
    // Starts at column (left + right) / 2 - length / 2, the columns taken as bytes.
    void QPRINTC(int row, int left, int right, std::string_view text, int attr);
    void QFILL(int row, int col, int rows, int cols, int ch, int attr);
    void QATTR(int row, int col, int rows, int cols, int attr);
    // Copies the rectangle into `buffer`, row after row; cells past its end are not copied.
    void QSAVE(int row, int col, int rows, int cols, std::span<pc::Cell> buffer);
    void QREST(int row, int col, int rows, int cols, std::span<const pc::Cell> buffer);

private:
    template <class Visit>
    void eachCell(int row, int col, int rows, int cols, Visit visit);

    pc::Pc& pc_;
};

}  // namespace screen
