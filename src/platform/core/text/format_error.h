// The error of every parser and formatter of text.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tessary {

class FormatError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;

  // Reads "'<text>' is not <expected>."
  FormatError(std::string_view text, std::string_view expected)
      : std::invalid_argument("'" + std::string(text) + "' is not " + std::string(expected) + ".") {
  }
};

}  // namespace tessary
