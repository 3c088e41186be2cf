// Screen after screen of random changes, for the real-terminal tests: single cells of any
// character and attribute, runs of one cell, rows to the last column, whole screens filled
// anew, the border colour, the cursor and the display switch, each change sent to the terminal
// as it comes. Every so many changes video memory is written to churn-<n>.txt (the border
// colour, the cursor as shown or not, row and column, then one line a cell: character and
// attribute) and the churn waits for a key; after the last, a key ends it, leaving the screen
// in view.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "pc/run_program.h"

namespace {

constexpr int kCheckpoints = 8;
constexpr int kStepsBetween = 80;

// Written under another name first, so that the test never reads half of it.
void WriteExpected(const pc::VideoMemory& video, int checkpoint) {
    const std::string name = "churn-" + std::to_string(checkpoint);
    {
        std::ofstream expected(name + ".part");
        const pc::CursorState& cursor = video.cursor();
        expected << video.border() << '\n'
                 << cursor.visible << ' ' << cursor.row << ' ' << cursor.col << '\n';
        for (int i = 0; i < pc::kCells; ++i)
            expected << int(video.cell(i).ch) << ' ' << int(video.cell(i).attr) << '\n';
    }
    std::filesystem::rename(name + ".part", name + ".txt");
}

void Churn(pc::Pc& pc) {
    pc::VideoMemory& video = pc.video();
    std::mt19937 random(1987);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    auto cell = [&] {
        return pc::Cell{static_cast<std::uint8_t>(pick(256)), static_cast<std::uint8_t>(pick(256))};
    };
    auto send = [&] { pc.clock().wait(std::chrono::milliseconds(0)); };
    for (int checkpoint = 1; checkpoint <= kCheckpoints; ++checkpoint) {
        for (int step = 0; step < kStepsBetween; ++step) {
            const int what = pick(40);
            if (what < 15) {  // a few cells here and there, as typing and a moving bar change them
                for (int n = 1 + pick(12); n > 0; --n) video.setCell(pick(pc::kCells), cell());
            } else if (what < 20) {  // a run of one cell, often to the end of its row
                const int row = 1 + pick(pc::kRows);
                const int col = 1 + pick(pc::kCols);
                const int end = pick(2) ? pc::kCols : col + pick(pc::kCols - col + 1);
                const pc::Cell c = cell();
                for (int k = col; k <= end; ++k) video.set(row, k, c);
            } else if (what < 21) {  // a whole screen of one colour with some text on it
                const pc::Cell ground{' ', static_cast<std::uint8_t>(pick(128))};
                for (int i = 0; i < pc::kCells; ++i) video.setCell(i, ground);
                for (int n = pick(200); n > 0; --n) video.setCell(pick(pc::kCells), cell());
            } else if (what < 24) {  // the bottom row and its last cell
                video.set(pc::kRows, pc::kCols - pick(2), cell());
            } else if (what < 26) {
                video.setBorder(pick(16));
            } else if (what < 30) {
                pc::CursorState& cursor = video.cursor();
                cursor.visible = pick(2);
                cursor.row = 1 + pick(pc::kRows);
                cursor.col = 1 + pick(pc::kCols);
                cursor.startLine = pick(2) ? 0 : 6;
                cursor.endLine = cursor.startLine == 0 ? 13 : 7;
            } else if (what < 32) {  // changes made while the display is off come together
                video.setDisplayEnabled(false);
                for (int n = 1 + pick(40); n > 0; --n) video.setCell(pick(pc::kCells), cell());
                send();
                video.setDisplayEnabled(true);
            } else if (what < 36) {  // the last cell of a row twice running
                const int row = 1 + pick(pc::kRows);
                video.set(row, pc::kCols, cell());
                send();
                video.set(row, pc::kCols, cell());
            }
            send();
        }
        WriteExpected(video, checkpoint);
        pc.keyboard().waitKey();
    }
}

}  // namespace

int main(int argc, char** argv) {
    return pc::RunProgram(argc, argv, pc::Program::handicapper, [](pc::Pc& pc) {
        Churn(pc);
        pc.quit();
    });
}
