/*
 * Checks that the probe answers -1 for an ordinary file, even a read-only one, and 0 for a missing
 * name or a directory.
 */
#include "screen/file_probe.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

TEST(Fexist, OrdinaryFilesOnly) {
    namespace fs = std::filesystem;
    testing_support::TempDir dir;
    pc::Files files(dir.path());
    // Neither of the two answers, so a probe that left it unset would show.
    std::int16_t found = 99;
    screen::FEXIST(files, "cap.cfg", found);
    EXPECT_EQ(found, 0);
    dir.write("cap.cfg", "M\r\n");
    screen::FEXIST(files, "cap.cfg", found);
    EXPECT_EQ(found, -1);
    fs::permissions(dir / "cap.cfg", fs::perms::owner_read);
    screen::FEXIST(files, "cap.cfg", found);
    EXPECT_EQ(found, -1);
    fs::create_directory(dir / "other.cfg");
    screen::FEXIST(files, "other.cfg", found);
    EXPECT_EQ(found, 0);
}

}  // namespace
