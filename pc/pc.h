#pragma once
// The PC the programs run on: video memory with cursor text output on top, the keyboard, the
// speaker, the clock, the printer, the files of the current directory, the character channel
// on which a resident program may listen, and the end of a run. A backend (terminal or
// headless) supplies the keyboard, clock, sound and printer.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "pc/clock.h"
#include "pc/console.h"
#include "pc/ending.h"
#include "pc/files.h"
#include "pc/keyboard.h"
#include "pc/printer.h"
#include "pc/speaker.h"
#include "pc/video_memory.h"

namespace pc {

// A resident program hooked onto the write-character service.
class CharacterListener {
public:
    virtual ~CharacterListener() = default;
    virtual void onCharacter(std::uint8_t ch) = 0;
};

class Pc {
public:
    Pc(Keyboard& keyboard, Clock& clock, Sound& sound, Printer& printer, std::filesystem::path dir);
    Pc(const Pc&) = delete;
    Pc& operator=(const Pc&) = delete;
    virtual ~Pc() = default;

    VideoMemory& video() { return video_; }
    const VideoMemory& video() const { return video_; }
    Console& console() { return console_; }
    Speaker& speaker() { return speaker_; }
    Keyboard& keyboard() { return keyboard_; }
    Clock& clock() { return clock_; }
    Printer& printer() { return printer_; }
    const Files& files() const { return files_; }

    // The video service that writes one character at the cursor. Only a resident program
    // listening on it (the screen manager) gives the characters a meaning.
    void writeCharacter(std::uint8_t ch);
    void setResident(CharacterListener* listener) { resident_ = listener; }

    // Runs a program until it stops and gives the ending.
    Ending run(const std::function<void(Pc&)>& program);

    [[noreturn]] void stop(Ending ending);
    [[noreturn]] void quit();
    [[noreturn]] void fatal(std::string message);
    [[noreturn]] void switchTo(Program next);

private:
    Keyboard& keyboard_;
    Clock& clock_;
    Printer& printer_;
    VideoMemory video_;
    Speaker speaker_;
    Console console_;
    Files files_;
    CharacterListener* resident_ = nullptr;
};

}  // namespace pc
