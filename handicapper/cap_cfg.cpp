#include "handicapper/cap_cfg.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "pc/shown_name.h"
#include "screen/file_probe.h"

namespace handicapper {
namespace {

constexpr std::string_view kCapCfg = "cap.cfg";
// More than any first item the file is meant to hold; a file of junk or one endless line is
// read no further than this.
constexpr std::size_t kReadLimit = 256;
constexpr std::string_view kSetItAgain =
    "Delete it and start DOGRUN2 again, then choose SET MONITOR TYPE to set the monitor type.";

std::string PathOf(const pc::Pc& pc) {
    return pc::ShownName((pc.files().dir() / kCapCfg).lexically_normal().string());
}

bool Write(const pc::Pc& pc, char letter, std::string& why) {
    return pc.files().replace(kCapCfg, std::string(1, letter) + "\r\n", why);
}

[[noreturn]] void Unreadable(pc::Pc& pc, const std::string& why) {
    pc.fatal("Cannot read " + PathOf(pc) + ": " + why + ". " + std::string(kSetItAgain));
}

// The text up to the first comma or line end.
std::string_view FirstItem(std::string_view content) {
    return content.substr(0, content.find_first_of(",\r\n"));
}

}  // namespace

common::MonitorKind ReadCapCfg(pc::Pc& pc) {
    const pc::Files& files = pc.files();
    std::int16_t found = 0;
    screen::FEXIST(files, kCapCfg, found);
    if (!found) {
        // FEXIST finds ordinary files only: a directory or a device of that name is in the
        // way of a new file, not missing.
        const auto probe = files.read(kCapCfg, 0);
        if (probe.status == pc::Files::ReadResult::Status::failed) Unreadable(pc, probe.why);
        std::string why;
        if (probe.status == pc::Files::ReadResult::Status::missing && !Write(pc, 'M', why))
            pc.fatal("Cannot create " + PathOf(pc) + ": " + why +
                     ". Make sure the directory can be written to, then start DOGRUN2 again.");
    }
    const auto r = files.read(kCapCfg, kReadLimit);
    if (r.status != pc::Files::ReadResult::Status::ok) Unreadable(pc, r.why);
    if (r.content.empty()) pc.fatal(PathOf(pc) + " is empty. " + std::string(kSetItAgain));
    return FirstItem(r.content) == "C" ? common::MonitorKind::colour
                                       : common::MonitorKind::monochrome;
}

void WriteCapCfg(pc::Pc& pc, char letter) {
    std::string why;
    if (!Write(pc, letter, why))
        pc.fatal("Cannot write " + PathOf(pc) + ": " + why +
                 ". The old file is unchanged. Make sure the file and its directory can be "
                 "written to, then choose SET MONITOR TYPE again.");
}

}  // namespace handicapper
