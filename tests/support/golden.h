#pragma once
// A golden file, the bytes a printout or an output must be, named from the folder tests/.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace testing_support {

inline std::string Golden(std::string_view name) {
    std::ifstream in(std::string(DOGRUN_SOURCE_DIR) + "/tests/" + std::string(name),
                     std::ios::binary);
    EXPECT_TRUE(in.good()) << "no golden file " << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace testing_support
