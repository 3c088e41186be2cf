#pragma once
// The terminal window's own size. A terminal smaller than the PC's 80 by 25 screen is asked to
// make itself that large with the window-size request (CSI 8 ; rows ; columns t), which xterm,
// the VTE terminals, Konsole and others honour and the rest ignore; one that did is asked back
// to its old size when the program ends, unless the user has given it another size since.
// Across the switch the grow goes to the program started in this one's place, which gives the
// old size back at its own end.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace pc::terminal {

inline constexpr const char* kOldSizeVariable = "DOGRUN2_OLD_TERMINAL_SIZE";

struct WindowSize {
    int cols = 0;
    int rows = 0;
    bool operator==(const WindowSize&) const = default;
};

// The size of the terminal on `fd`, if it knows one.
std::optional<WindowSize> TerminalSize(int fd);

// Asks the terminal on `fd` to take `size`.
void AskForSize(int fd, WindowSize size);

// A grow this program (or the one before it) asked for and the terminal made: the size the
// terminal had, and the size it took.
struct Growth {
    WindowSize old;
    WindowSize grown;
    bool operator==(const Growth&) const = default;
};

// When the terminal on `fd` is smaller than 80 by 25, asks it for at least that and waits up
// to `wait` for it to take that size. A size that comes otherwise is the user's doing.
std::optional<Growth> GrowToPcScreen(int fd, std::chrono::milliseconds wait);

// Asks the terminal on `fd` back to its old size, while it still has the grown one.
void GiveBack(int fd, const Growth& growth);

// The grow "80x24>80x25" handed on across the switch, and the text that hands it on.
std::optional<Growth> ReadGrowth(std::string_view text);
std::string GrowthText(const Growth& growth);

}  // namespace pc::terminal
