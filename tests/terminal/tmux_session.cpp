#include "tests/terminal/tmux_session.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "pc/cp437.h"
#include "tests/support/run_command.h"

namespace terminal_testing {
namespace {

// Inside single quotes the shell takes everything as it stands except the quote itself, which
// closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quoted(std::string_view s) {
    std::string q = "'";
    for (const char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// The byte is unsigned so that both halves index within the digits: 27 gives 1 and 11, so "1b".
std::string Hex(unsigned char byte) {
    constexpr char kDigits[] = "0123456789abcdef";
    return {kDigits[byte >> 4], kDigits[byte & 15]};
}

// Applies the parameters in order, so a reset clears what came before it and keeps what follows.
// Colours are numbered from 0, with -1 for the terminal's own; parameters not handled here change
// nothing.
void ApplySgr(const std::vector<int>& params, StyledCell& style) {
    for (std::size_t i = 0; i < params.size(); ++i) {
        const int p = params[i];
        if (p == 0) {
            style = StyledCell{};
        } else if (p == 1) {
            style.bold = true;
        } else if (p == 4) {
            style.underline = true;
        } else if (p == 5) {
            style.blink = true;
        } else if (p == 7) {
            style.reverse = true;
        } else if (p == 22) {
            style.bold = false;
        } else if (p == 24) {
            style.underline = false;
        } else if (p == 25) {
            style.blink = false;
        } else if (p == 27) {
            style.reverse = false;
        } else if (p >= 30 && p <= 37) {
            style.fore = p - 30;
        } else if (p >= 90 && p <= 97) {
            // The bright colours follow the first eight: 93 becomes 93 - 90 + 8 = 11.
            style.fore = p - 90 + 8;
        } else if (p >= 40 && p <= 47) {
            style.back = p - 40;
        } else if (p >= 100 && p <= 107) {
            style.back = p - 100 + 8;
        } else if (p == 39) {
            style.fore = -1;
        } else if (p == 49) {
            style.back = -1;
        } else if ((p == 38 || p == 48) && i + 2 < params.size() && params[i + 1] == 5) {
            (p == 38 ? style.fore : style.back) = params[i + 2];
            // Steps over the 5 and the colour number, which would otherwise be read as attributes:
            // the rest of 38;5;1 would turn on blink and bold.
            i += 2;
        }
    }
}

// Parses what `tmux capture-pane -p -e` prints into rows of `cols` cells. The colours run on
// from one row to the next, as tmux sends only their changes.
std::vector<std::vector<StyledCell>> ParseCapture(std::string_view captured, int cols) {
    std::vector<std::vector<StyledCell>> rows(1);
    StyledCell style;
    while (!captured.empty()) {
        if (captured.front() == '\n') {
            rows.emplace_back();
            captured.remove_prefix(1);
        } else if (captured.starts_with("\x1b[")) {
            // The search starts behind the escape and the bracket and ends at the sequence's final
            // letter. Only m sets a style; other sequences are dropped whole.
            const std::size_t end = captured.find_first_of("ABCDEFGHJKSTfmhlnsu", 2);
            if (end == std::string_view::npos) break;
            if (captured[end] == 'm') {
                std::vector<int> params;
                std::istringstream in(std::string(captured.substr(2, end - 2)));
                for (std::string p; std::getline(in, p, ';');)
                    params.push_back(std::atoi(p.c_str()));
                // A sequence without parameters is a reset, the same as 0.
                if (params.empty()) params.push_back(0);
                ApplySgr(params, style);
            }
            captured.remove_prefix(end + 1);
        } else {
            const std::string_view before = captured;
            // The glyph is the bytes taken off the front, measured by how much shorter the view
            // has become: three for a frame character such as ╔.
            pc::TakeUtf8(captured);
            StyledCell cell = style;
            cell.glyph = std::string(before.substr(0, before.size() - captured.size()));
            rows.back().push_back(cell);
        }
    }
    // The newline after the last row has opened an empty one, which is not a row of the screen.
    if (rows.back().empty()) rows.pop_back();
    for (auto& row : rows) {
        StyledCell blank;
        blank.glyph = " ";
        // Marks the cell as filled in here, so that a test can tell it from a blank whose colours
        // tmux reported.
        blank.captured = false;
        row.resize(static_cast<std::size_t>(cols), blank);
    }
    return rows;
}

}  // namespace

// Rows and columns count from 1, as terminals count them. Row or column 0 wraps to a huge index,
// so at() throws instead of reading outside the screen.
const StyledCell& At(const StyledCells& cells, int row, int col) {
    return cells.at(static_cast<std::size_t>(row - 1)).at(static_cast<std::size_t>(col - 1));
}

std::string CellText(const StyledCells& cells, int row, int col, int length) {
    std::string text;
    for (int c = col; c < col + length; ++c) text += At(cells, row, c).glyph;
    return text;
}

std::string TmuxSession::TmuxPath() {
    return testing_support::FindProgram("tmux");
}

TmuxSession::TmuxSession(int cols, int rows) : cols_(cols), rows_(rows) {
    // The process id keeps test processes running side by side apart, and the counter the sessions
    // within one process, so kill-server in the destructor ends only this session's server.
    static std::atomic<int> count{0};
    socket_ = "dogrun-test-" + std::to_string(::getpid()) + "-" + std::to_string(++count);
}

TmuxSession::~TmuxSession() {
    tmux({"kill-server"});
}

std::string TmuxSession::tmux(const std::vector<std::string>& args) const {
    // No configuration file is read, so the user's own tmux settings cannot change a result. Only
    // the output is returned: a command that fails without printing gives an empty string.
    std::vector<std::string> all = {"-u", "-L", socket_, "-f", "/dev/null"};
    all.insert(all.end(), args.begin(), args.end());
    return testing_support::RunCommand(TmuxPath(), all, "").out;
}

void TmuxSession::start(const std::filesystem::path& dir, const std::vector<std::string>& command,
                        const std::vector<std::string>& env) {
    const std::string state = state_.path().string();
    std::string script = "cd " + Quoted(dir.string()) + " || exit 97\n";
    // A recorded command waits until tmux copies the pane's output, so that all of it is kept.
    if (recording_)
        script += "while [ ! -e " + Quoted(state + "/go") + " ]; do sleep 0.01; done\n";
    // Ctrl-C and Ctrl-\ go to the whole foreground group: the script waits for the command's
    // end all the same, while the command gets the signal as usual.
    script += "trap : INT QUIT\n";
    // LC_ALL and LC_CTYPE would override LANG, and LINES and COLUMNS could hide the pane's real
    // size from the program.
    script += "export TERM=tmux-256color LANG=C.UTF-8\nunset LC_ALL LC_CTYPE LINES COLUMNS\n";
    script += "export ALSA_CONFIG_PATH=" +
              Quoted(std::string(DOGRUN_SOURCE_DIR) + "/tests/terminal/silent_alsa.conf") + "\n";
    // Copies go into printout.txt whatever printers this machine has: the print server named
    // is not there, and no default printer is named (the user's and the system's lpoptions
    // are looked for here), unless `env` says otherwise.
    script += "export CUPS_SERVER=" + Quoted(state + "/no-print-server") +
              " CUPS_SERVERROOT=" + Quoted(state) + " HOME=" + Quoted(state) +
              "\nunset PRINTER LPDEST\n";
    // These come after the defaults above and so replace them, as a test does to choose another
    // TERM.
    for (const std::string& e : env) script += "export " + Quoted(e) + "\n";
    // The reporter gives the command's process id and tells how it ended.
    script += Quoted(std::string(DOGRUN_BIN_DIR) + "/run_reporting") + " " +
              Quoted(state + "/pid") + " " + Quoted(state + "/ending");
    // The blank a character: a string there makes GCC 12 at -O3 warn falsely (-Wrestrict).
    for (const std::string& c : command) script += ' ' + Quoted(c);
    script += " 2> " + Quoted(state + "/stderr") + "\n";
    // The status goes to a temporary name first, and has to be taken before another command
    // replaces $?.
    script += "echo $? > " + Quoted(state + "/status.part") + "\n";
    script += "stty -a > " + Quoted(state + "/stty") + " 2>&1\n";
    // The rename comes last: once status exists, it is complete and the stty output is written
    // too. waitForExit relies on this.
    script += "mv " + Quoted(state + "/status.part") + " " + Quoted(state + "/status") + "\n";
    // The sleep keeps the pane open; if the script ended, tmux would close it and the last screen
    // would be lost.
    script += "printf 'PROMPT> '\nexec sleep 100000\n";
    state_.write("run.sh", script);
    tmux({"new-session", "-d", "-x", std::to_string(cols_), "-y", std::to_string(rows_),
          "sh " + Quoted(state + "/run.sh")});
    if (recording_) {
        tmux({"pipe-pane", "-O", "cat > " + Quoted(state + "/output")});
        state_.write("go", "");
    }
}

std::string TmuxSession::output() const {
    return state_.read("output");
}

void TmuxSession::sendKeys(const std::vector<std::string>& keys) {
    std::vector<std::string> args = {"send-keys"};
    args.insert(args.end(), keys.begin(), keys.end());
    tmux(args);
}

void TmuxSession::sendText(std::string_view text) {
    // "--" first, so that a text such as "-150" is typed, not read by tmux as its options.
    tmux({"send-keys", "-l", "--", std::string(text)});
}

void TmuxSession::sendBytes(std::string_view bytes) {
    std::vector<std::string> args = {"send-keys", "-H"};
    for (const char c : bytes) args.push_back(Hex(static_cast<unsigned char>(c)));
    tmux(args);
}

// The -- lets the text begin with a dash, and -d deletes the buffer once it is pasted.
void TmuxSession::paste(std::string_view text) {
    tmux({"set-buffer", "-b", "paste", "--", std::string(text)});
    tmux({"paste-buffer", "-d", "-b", "paste"});
}

void TmuxSession::pasteFile(const std::filesystem::path& file) {
    tmux({"load-buffer", "-b", "paste", file.string()});
    tmux({"paste-buffer", "-d", "-b", "paste"});
}

void TmuxSession::resize(int cols, int rows) {
    // lines and cells size their results by these, so they have to follow the window.
    cols_ = cols;
    rows_ = rows;
    tmux({"resize-window", "-x", std::to_string(cols), "-y", std::to_string(rows)});
}

void TmuxSession::killPane() {
    tmux({"kill-pane"});
}

void TmuxSession::killSession() {
    tmux({"kill-session"});
}

std::string TmuxSession::screen() const {
    return tmux({"capture-pane", "-p"});
}

std::vector<std::string> TmuxSession::lines() const {
    std::vector<std::string> out;
    std::istringstream in(screen());
    for (std::string line; std::getline(in, line);) out.push_back(line);
    // Makes every row of the terminal valid to index, even when tmux printed fewer.
    out.resize(static_cast<std::size_t>(rows_));
    return out;
}

StyledCells TmuxSession::cells() const {
    // -N keeps the blanks at the ends of the rows, coloured as they are.
    auto rows = ParseCapture(tmux({"capture-pane", "-p", "-e", "-N"}), cols_);
    StyledCell blank;
    blank.glyph = " ";
    blank.captured = false;
    rows.resize(static_cast<std::size_t>(rows_),
                std::vector<StyledCell>(static_cast<std::size_t>(cols_), blank));
    return rows;
}

std::string TmuxSession::format(std::string_view f) const {
    std::string out = tmux({"display-message", "-p", std::string(f)});
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

bool TmuxSession::waitUntil(const std::function<bool(const std::string& screen)>& done,
                            std::chrono::milliseconds limit) const {
    // The condition is tested before the clock, so it is tried at least once even with a limit of
    // zero.
    const auto until = std::chrono::steady_clock::now() + limit;
    do {
        if (done(screen())) return true;
        std::this_thread::sleep_for(10ms);
    } while (std::chrono::steady_clock::now() < until);
    return false;
}

bool TmuxSession::waitUntilCells(const std::function<bool(const StyledCells& cells)>& done,
                                 std::chrono::milliseconds limit) const {
    const auto until = std::chrono::steady_clock::now() + limit;
    do {
        if (done(cells())) return true;
        std::this_thread::sleep_for(10ms);
    } while (std::chrono::steady_clock::now() < until);
    return false;
}

// The text has to stand within one row, as the captured rows are separated by newlines.
bool TmuxSession::waitFor(std::string_view text, std::chrono::milliseconds limit) const {
    return waitUntil([&](const std::string& s) { return s.find(text) != std::string::npos; },
                     limit);
}

bool TmuxSession::waitForExit(std::chrono::milliseconds limit) const {
    const auto until = std::chrono::steady_clock::now() + limit;
    do {
        // The prompt is printed after the status file appears, so seeing it means that the
        // program's last output is on the screen too. This second wait has the full limit again.
        if (std::filesystem::exists(state_ / "status")) return waitFor("PROMPT>", limit);
        std::this_thread::sleep_for(10ms);
    } while (std::chrono::steady_clock::now() < until);
    return false;
}

int TmuxSession::pid(std::chrono::milliseconds limit) const {
    const auto until = std::chrono::steady_clock::now() + limit;
    do {
        // A file without a number yet reads as 0 and is tried again; 0 is also the answer when the
        // time runs out.
        const int p = std::atoi(state_.read("pid").c_str());
        if (p > 0) return p;
        std::this_thread::sleep_for(10ms);
    } while (std::chrono::steady_clock::now() < until);
    return 0;
}

int TmuxSession::exitStatus() const {
    const std::string s = state_.read("status");
    // Gives -1 while no status has been written, which no exit status can be.
    return s.empty() ? -1 : std::atoi(s.c_str());
}

int TmuxSession::endingSignal() const {
    const std::string s = state_.read("ending");
    // The number follows the seven characters of "signal ", so "signal 15" gives 15; any other
    // ending gives 0.
    return s.rfind("signal ", 0) == 0 ? std::atoi(s.c_str() + 7) : 0;
}

std::string TmuxSession::errorOutput() const {
    return state_.read("stderr");
}

std::string TmuxSession::sttyAfter() const {
    return state_.read("stty");
}

}  // namespace terminal_testing
