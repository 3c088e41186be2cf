#include "pc/windows/console_session.h"

#include <algorithm>
#include <cstddef>

#include "pc/cp437.h"
#include "pc/windows/console_attribute.h"

namespace pc::windows {
namespace {

// Keys come as events: no line editing, no echo, Ctrl-C as an event; resizing the window is
// told as an event as well. Quick edit and insert mode stay as the user set them.
constexpr DWORD kInputMode = ENABLE_PROCESSED_INPUT | ENABLE_WINDOW_INPUT;

int Width(const SMALL_RECT& r) {
    return r.Right - r.Left + 1;
}
int Height(const SMALL_RECT& r) {
    return r.Bottom - r.Top + 1;
}

// Row by row: one call for a large window could pass what the console takes in one go.
void CopyWindow(HANDLE output, const SMALL_RECT& window, std::vector<CHAR_INFO>& cells, bool read) {
    const int w = Width(window), h = Height(window);
    cells.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int row = 0; row < h; ++row) {
        SMALL_RECT line{window.Left, static_cast<SHORT>(window.Top + row), window.Right,
                        static_cast<SHORT>(window.Top + row)};
        CHAR_INFO* at = cells.data() + std::ptrdiff_t{row} * w;
        if (read)
            ReadConsoleOutputW(output, at, COORD{static_cast<SHORT>(w), 1}, COORD{0, 0}, &line);
        else
            WriteConsoleOutputW(output, at, COORD{static_cast<SHORT>(w), 1}, COORD{0, 0}, &line);
    }
}

}  // namespace

std::unique_ptr<ConsoleSession> ConsoleSession::Open(bool takenAlready, std::string& why) {
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (!GetConsoleMode(input, &mode) || !GetConsoleMode(output, &mode)) {
        why = "runs full screen and needs a console for its input and output";
        return nullptr;
    }
    std::unique_ptr<ConsoleSession> session(new ConsoleSession(input, output));
    session->owner_ = !takenAlready;
    session->take();
    return session;
}

void ConsoleSession::take() {
    if (owner_) {
        GetConsoleMode(input_, &inputMode_);
        GetConsoleScreenBufferInfo(output_, &buffer_);
        GetConsoleCursorInfo(output_, &cursor_);
        CopyWindow(output_, buffer_.srWindow, window_, true);
        clearWindow();
        // A window smaller than the PC's screen is made 80 by 25 where the console lets us (a
        // terminal that keeps its own size shows a notice instead).
        const SMALL_RECT w = buffer_.srWindow;
        if (Width(w) < kCols || Height(w) < kRows) {
            const COORD size{std::max<SHORT>(buffer_.dwSize.X, kCols),
                             std::max<SHORT>(buffer_.dwSize.Y, static_cast<SHORT>(w.Top + kRows))};
            const SMALL_RECT grown{0, w.Top, kCols - 1, static_cast<SHORT>(w.Top + kRows - 1)};
            resized_ = SetConsoleScreenBufferSize(output_, size);
            resized_ = SetConsoleWindowInfo(output_, TRUE, &grown) || resized_;
        }
    }
    SetConsoleMode(input_, kInputMode);
}

void ConsoleSession::clearWindow() {
    // A console that draws itself in a terminal (Wine's) sends only the cells that changed from
    // what it believes the window shows, and believes a new console blank whatever the terminal
    // shows: the window is cleared in two steps, so that it is cleared for certain.
    const SMALL_RECT w = buffer_.srWindow;
    const auto width = static_cast<DWORD>(Width(w));
    for (const WORD attribute : {WORD{0x70}, WORD{0x07}}) {
        for (SHORT y = w.Top; y <= w.Bottom; ++y) {
            DWORD done = 0;
            FillConsoleOutputCharacterW(output_, L' ', width, COORD{w.Left, y}, &done);
            FillConsoleOutputAttribute(output_, attribute, width, COORD{w.Left, y}, &done);
        }
    }
}

ConsoleSession::~ConsoleSession() {
    restore();
}

void ConsoleSession::restore() {
    if (restored_) return;
    restored_ = true;
    if (!owner_) return;
    SetConsoleMode(input_, inputMode_);
    if (resized_) {
        SetConsoleWindowInfo(output_, TRUE, &buffer_.srWindow);
        SetConsoleScreenBufferSize(output_, buffer_.dwSize);
    }
    CopyWindow(output_, buffer_.srWindow, window_, false);
    SetConsoleTextAttribute(output_, buffer_.wAttributes);
    SetConsoleCursorInfo(output_, &cursor_);
    SetConsoleCursorPosition(output_, buffer_.dwCursorPosition);
}

void ConsoleSession::printLastScreen(const std::array<Cell, kCells>& screen) {
    DWORD written = 0;
    for (int row = 0; row < kRows; ++row) {
        const Cell* line = screen.data() + std::ptrdiff_t{row} * kCols;
        for (int col = 0; col < kCols;) {
            const std::uint8_t attr = line[col].attr;
            std::wstring run;
            for (; col < kCols && line[col].attr == attr; ++col)
                run += static_cast<wchar_t>(Cp437ToUnicode(line[col].ch));
            SetConsoleTextAttribute(output_, ConsoleAttribute(attr));
            WriteConsoleW(output_, run.data(), static_cast<DWORD>(run.size()), &written, nullptr);
        }
        SetConsoleTextAttribute(output_, buffer_.wAttributes);
        // A window just 80 wide has gone on to the next row already.
        CONSOLE_SCREEN_BUFFER_INFO now;
        if (GetConsoleScreenBufferInfo(output_, &now) && now.dwCursorPosition.X != 0)
            WriteConsoleW(output_, L"\r\n", 2, &written, nullptr);
    }
}

}  // namespace pc::windows
