// Screen after screen of random changes of every kind, for the real-terminal tests, each change
// sent to the terminal as it comes. Every so many changes video memory is written to
// churn-<n>.txt (the border colour, the cursor as shown or not, row and column, then one line a
// cell: character and attribute) and the churn waits for a key; after the last, a key ends it,
// leaving the screen in view.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "app/run_program.h"
#include "tests/support/screen_churn.h"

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
    std::mt19937 random(1987);
    for (int checkpoint = 1; checkpoint <= kCheckpoints; ++checkpoint) {
        for (int step = 0; step < kStepsBetween; ++step)
            testing_support::ChurnStep(pc.video(), random,
                                       [&] { pc.clock().wait(std::chrono::milliseconds(0)); });
        WriteExpected(pc.video(), checkpoint);
        pc.keyboard().waitKey();
    }
}

}  // namespace

constexpr std::string_view kHelp = "Usage: screen_churn\n\n";

int main(int argc, char** argv) {
    return app::RunProgram(argc, argv, {pc::Program::handicapper, kHelp, [](pc::Pc& pc) {
                                            Churn(pc);
                                            pc.quit();
                                        }});
}
