#include "pc/windows/printout_file.h"

#include <windows.h>

#include <algorithm>

#include "pc/file_message.h"
#include "pc/printer.h"
#include "pc/windows/system_error.h"

namespace pc::windows {

bool AppendToPrintout(const std::filesystem::path& dir, std::string_view job, std::string& why) {
    const std::filesystem::path printout = dir / kPrintoutFile;
    const std::wstring path = printout.wstring();
    const HANDLE file =
        CreateFileW(path.c_str(), FILE_APPEND_DATA | FILE_READ_ATTRIBUTES | GENERIC_WRITE,
                    FILE_SHARE_READ, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        why = FileMessage("cannot open ", printout, ": " + LastSystemMessage(), kPrinterFaultWidth);
        return false;
    }
    LARGE_INTEGER before{};
    const bool ordinary = GetFileType(file) == FILE_TYPE_DISK && GetFileSizeEx(file, &before);
    // The copy goes at the end. Nobody else writes meanwhile: the file is shared for reading
    // only, and another program printing then is told that it is in use.
    LARGE_INTEGER end{};
    SetFilePointerEx(file, LARGE_INTEGER{}, &end, FILE_END);
    DWORD error = 0;
    for (std::string_view rest = job; !rest.empty() && error == 0;) {
        DWORD n = 0;
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(rest.size(), 1 << 20));
        if (!WriteFile(file, rest.data(), want, &n, nullptr))
            error = GetLastError();
        else if (n == 0)
            error = ERROR_DISK_FULL;
        else
            rest.remove_prefix(n);
    }
    if (error == 0 && ordinary && !FlushFileBuffers(file)) error = GetLastError();
    // A copy that did not go in whole is taken out again, so that the file holds whole copies
    // only: those printed before, and none half.
    bool halfLeft = false;
    if (error != 0 && ordinary)
        halfLeft = !SetFilePointerEx(file, before, nullptr, FILE_BEGIN) || !SetEndOfFile(file);
    CloseHandle(file);
    if (error == 0) return true;
    why = FileMessage(
        "cannot write ", printout,
        ": " + SystemMessage(error) + (halfLeft ? "; the unfinished copy is still at its end" : ""),
        kPrinterFaultWidth);
    return false;
}

}  // namespace pc::windows
