#include "pc/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace pc {

bool WriteStandardOutput(std::string_view bytes, std::string& why) {
#ifdef _WIN32
    // In text mode Windows' C library writes each "\n" as "\r\n", so a CSV line's own "\r\n"
    // would come out as "\r\r\n". Nothing waits in the buffer to be written in the old mode.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
    if (std::fflush(stdout) == 0 && written) return true;
    why = errno ? std::strerror(errno) : "the output was not all taken";
    return false;
}

CommandOutput StandardCommandOutput() {
    return {WriteStandardOutput,
            [](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }};
}

}  // namespace pc
