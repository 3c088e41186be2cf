#pragma once
// A program run in a real terminal: a tmux server of its own (private socket, no user
// configuration) with one pane of a given size. The command runs in a directory of the
// test's choosing; afterwards its exit status, its standard error and `stty -a` of the pane
// are kept, and the pane stays as the program left it, with a "PROMPT>" below, as a shell
// prompt would be.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/temp_dir.h"

namespace terminal_testing {

using namespace std::chrono_literals;

// One cell of the pane as captured with its colours. Colours are the terminal's numbers
// (0-255; 8-15 the bright ones), -1 for the terminal's default.
struct StyledCell {
    std::string glyph;  // UTF-8
    int fore = -1;
    int back = -1;
    bool bold = false;
    bool blink = false;
    bool underline = false;
    bool reverse = false;
    // False past the end of what tmux reports of its row: blanks, or cells that the program
    // erased in a colour, which tmux shows in that colour but does not report.
    bool captured = true;
};

// The pane's cells, rows of `cols` cells.
using StyledCells = std::vector<std::vector<StyledCell>>;

// The cell at a 1-based row and column of the pane.
const StyledCell& At(const StyledCells& cells, int row, int col);
// The glyphs of `length` cells from a 1-based row and column.
std::string CellText(const StyledCells& cells, int row, int col, int length);

class TmuxSession {
public:
    // The tmux program on the PATH, "" when there is none.
    static std::string TmuxPath();

    TmuxSession(int cols = 80, int rows = 25);
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    // Starts `command` (program and arguments) in `dir` with `env` ("NAME=value") added;
    // TERM is tmux-256color, LANG C.UTF-8 and ALSA's default device the null device unless
    // `env` says otherwise, and CUPS_SERVER names a print server that is not there, so that
    // copies go into printout.txt.
    void start(const std::filesystem::path& dir, const std::vector<std::string>& command,
               const std::vector<std::string>& env = {});

    // Keeps what the command writes to the terminal, byte for byte from its start, for
    // output(); asked for before start().
    void recordOutput() { recording_ = true; }
    std::string output() const;

    // Keys by tmux's names ("Up", "F1", "Escape", "x"), text as it is, bytes as they are.
    void sendKeys(const std::vector<std::string>& keys);
    void sendText(std::string_view text);
    void sendBytes(std::string_view bytes);
    // Pastes `text` as tmux does from its buffer: all of it at once, new lines as Enter.
    void paste(std::string_view text);
    // Pastes what `file` holds in the same way, for a paste too large for a command line.
    void pasteFile(const std::filesystem::path& file);
    void resize(int cols, int rows);
    // Closes the terminal under the command, as closing its window would: the pane alone, or
    // the whole session.
    void killPane();
    void killSession();

    // The pane's text, one line a row.
    std::string screen() const;
    std::vector<std::string> lines() const;
    // The pane's cells with their colours.
    StyledCells cells() const;
    // A tmux format of the pane, such as "#{cursor_x}" or "#{alternate_on}".
    std::string format(std::string_view f) const;

    // Polls the pane's text until `done` holds for it (true) or the time is up (false).
    bool waitUntil(const std::function<bool(const std::string& screen)>& done,
                   std::chrono::milliseconds limit = 5s) const;
    // Polls the pane's cells until `done` holds for them, for what only colours tell.
    bool waitUntilCells(const std::function<bool(const StyledCells& cells)>& done,
                        std::chrono::milliseconds limit = 5s) const;
    // Polls the pane until it shows `text`.
    bool waitFor(std::string_view text, std::chrono::milliseconds limit = 5s) const;
    // Polls until the command has ended.
    bool waitForExit(std::chrono::milliseconds limit = 5s) const;
    // The process id of the command, once it runs.
    int pid(std::chrono::milliseconds limit = 5s) const;

    // The command's exit status as a shell gives it: 128 + the signal for one a signal ended.
    int exitStatus() const;
    // The signal that ended the command, 0 when it exited.
    int endingSignal() const;
    std::string errorOutput() const;  // what the command wrote on standard error
    std::string sttyAfter() const;    // `stty -a` of the pane once the command had ended

private:
    std::string tmux(const std::vector<std::string>& args) const;

    std::string socket_;
    int cols_, rows_;
    bool recording_ = false;
    testing_support::TempDir state_;
};

}  // namespace terminal_testing
