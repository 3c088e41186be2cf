#pragma once
// What a reader of typed text gives back: the value it read, or a message that names what is
// wrong with the text, short enough for the prompt line (at most about 60 characters).
#include <optional>
#include <string>
#include <utility>

namespace wagering {

template <typename T>
struct Reading {
    std::optional<T> value;  // set when the text was read
    std::string fault;       // otherwise what is wrong with it

    static Reading Of(T v) { return Reading{std::move(v), {}}; }
    static Reading Fault(std::string message) { return Reading{std::nullopt, std::move(message)}; }
    bool ok() const { return value.has_value(); }
};

}  // namespace wagering
