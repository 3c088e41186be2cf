#pragma once
// The terminal window's own size. A terminal smaller than the PC's 80 by 25 screen is asked to
// make itself that large with the window-size request (CSI 8 ; rows ; columns t), which xterm,
// the VTE terminals, Konsole and others honour and the rest ignore; one that did is asked back
// to its old size when the program ends. Across the switch the old size goes to the program
// started in this one's place, which gives it back at its own end.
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

// When the terminal on `fd` is smaller than 80 by 25, asks it for at least that and waits up
// to `wait` for it to change. Returns the size it had, when it changed.
std::optional<WindowSize> GrowToPcScreen(int fd, std::chrono::milliseconds wait);

// The old size "80x24" handed on across the switch, and the text that hands `size` on.
std::optional<WindowSize> ReadSize(std::string_view text);
std::string SizeText(WindowSize size);

}  // namespace pc::terminal
