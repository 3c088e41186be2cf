#include "system_error.h"

#include <windows.h>

namespace pc::windows {

std::string SystemMessage(unsigned long error) {
    char* text = nullptr;
    const DWORD n = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<char*>(&text),
        0, nullptr);
    std::string message = n > 0 ? std::string(text, n) : "error " + std::to_string(error);
    LocalFree(text);
    // Windows ends its messages with a full stop and a line end; ours go inside sentences.
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                                message.back() == ' ' || message.back() == '.'))
        message.pop_back();
    return message;
}

std::string LastSystemMessage() {
    return SystemMessage(GetLastError());
}

}  // namespace pc::windows
