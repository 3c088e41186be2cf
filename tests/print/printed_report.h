#pragma once
// Reading printed copies back from the PDF printer's files: what a page says, blanks aside (OCR
// reads a page's columns with more or fewer of them), and the report of the race of three dogs
// (three_dog_race.h) as each of its copies must print, whatever prints it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/print/print_server.h"
#include "tests/terminal/three_dog_race.h"

namespace print_testing {

// The text without its blanks.
inline std::string Bare(std::string_view text) {
    std::string bare;
    for (const char c : text)
        if (c != ' ' && c != '\t') bare += c;
    return bare;
}

// Whether `text` holds `what`, blanks aside.
inline ::testing::AssertionResult Reads(const std::string& text, std::string_view what) {
    if (Bare(text).find(Bare(what)) != std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no \"" << what << "\" in:\n" << text;
}

// The words of the line of `text` that holds `name`, blanks aside.
inline std::vector<std::string> WordsOfLineWith(const std::string& text, std::string_view name) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (Bare(line).find(Bare(name)) == std::string::npos) continue;
        std::istringstream words(line);
        return {std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
    }
    return {};
}

// A copy of the report of the three dogs is one page named after it that holds the heading,
// the track and date, the description, the footer, and every dog on a line of its own with its
// rating.
inline void ExpectTheReportOfThreeDogs(const std::filesystem::path& pdf) {
    SCOPED_TRACE(pdf.filename().string());
    EXPECT_NE(pdf.filename().string().find("Handicapper_Rating_Report"), std::string::npos);
    EXPECT_EQ(Pages(pdf), 1);
    std::string why;
    const std::string text = PageText(pdf, 1, why);
    ASSERT_EQ(why, "");
    for (const char* heading :
         {"Handicapper Rating Report", "TRACK: SARATOGA DATE: 12/24/26", "FIFTH RACE 5/16 MILE",
          "The Tallbrook Handicapper from Quarrystone Software"})
        EXPECT_TRUE(Reads(text, heading));
    for (const auto& dog : terminal_testing::kDogs) {
        const auto words = WordsOfLineWith(text, dog.name);
        EXPECT_NE(std::find(words.begin(), words.end(), std::to_string(dog.rating)), words.end())
            << dog.name << "\n"
            << text;
    }
}

}  // namespace print_testing
