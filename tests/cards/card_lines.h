#pragma once
// Race cards as the tests write and expect them: the header the program writes, and lines put
// together as a card's file, each ended by CR LF.
#include <initializer_list>
#include <string>

namespace cards_testing {

inline const std::string kCardHeader =
    "track,date,description,dog,last_time,last_class,class_tonight,box,rail,wide,turn1,turn2,"
    "turn3,turn4,beaten_favorite,top_kennel,last_raced,first_at_track,listed,rating,fin,paid";

inline std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}

}  // namespace cards_testing
