#include "pc/file_message.h"

#include <gtest/gtest.h>

namespace {

// A file named in full where it fits, its path cut from the left where it does not, so that
// the file's own name and the reason stay.
TEST(FileMessage, NamesTheFileWithItsDirectoryCutFromTheLeftToFit) {
    const std::string deep = "/home/ann/greyhounds/the season of 2026/saratoga";
    struct Case {
        const char* what;
        std::string before, path, after;
        std::size_t width;
        std::string message;
    } cases[] = {
        {"fits", "cannot open ", "/tmp/ro/printout.txt", ": Permission denied", 76,
         "cannot open /tmp/ro/printout.txt: Permission denied"},
        {"exactly fits", "", "/tmp/ro/races", "/: Permission denied", 33,
         "/tmp/ro/races/: Permission denied"},
        {"a long directory", "cannot write ", deep + "/printout.txt", ": No space left on device",
         76, "cannot write ...eason of 2026/saratoga/printout.txt: No space left on device"},
        // Room for the last byte of the "ë" and what follows it.
        {"a character of the path is not cut in two", "", "/home/zoë/printout.txt", ": x", 20,
         ".../printout.txt: x"},
        {"no room for the path", "", deep, " is in use by another program (30 seconds)", 40,
         "... is in use by another program (30 sec"},
        // A directory named with an escape sequence, shown as ls shows it.
        {"an escape in the path", "cannot open ", "/tmp/\x1b[2J/printout.txt", ": x", 76,
         "cannot open '/tmp/'$'\\033''[2J/printout.txt': x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string message = pc::FileMessage(c.before, c.path, c.after, c.width);
        EXPECT_EQ(message, c.message);
        EXPECT_LE(message.size(), c.width);
    }
}

}  // namespace
