#pragma once
// Keys from the Windows console as the PC keyboard delivers them. A key event of the console
// carries the key's scan code, its virtual key, the character it typed and the state of Shift,
// Ctrl and Alt: the PC's extended codes come from the virtual key and the shift state, as the
// BIOS made them from the scan code and its shift flags; characters are taken in code page 437.
#include <windows.h>

#include <string>
#include <vector>

namespace pc::windows {

// The PC keys of one console key event, in order (a held key repeats); none for a key
// released, a shift key on its own, or a key the PC has no code for.
std::vector<std::string> KeysFromConsole(const KEY_EVENT_RECORD& event);

}  // namespace pc::windows
