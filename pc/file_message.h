#pragma once
// A message about a file that names it with its directory, as the start-up messages about
// cap.cfg do, within the row it is shown on.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace pc {

// `before`, the file's full path, then `after`, in at most `width` bytes. A path too long for
// the room loses its start ("..."), never its end, so that the file's own name and what befell
// it stay in view; a character of the path is never cut in two. Only when `before` and `after`
// alone fill the room is the whole cut at its end.
std::string FileMessage(std::string_view before, const std::filesystem::path& file,
                        std::string_view after, std::size_t width);

}  // namespace pc
