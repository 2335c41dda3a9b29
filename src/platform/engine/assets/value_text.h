// Taking the text of an attribute apart.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

namespace tessary::ValueText {

std::string_view Trim(std::string_view text);

// The pieces between any of `separators`, without the empty ones.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

// Numbers between blanks or commas. Throws unless there are as many as one of `counts`.
std::vector<float> Numbers(std::string_view text, std::initializer_list<std::size_t> counts);

}  // namespace tessary::ValueText
