// The failure of reading outside data: what was wrong, and in which member.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace tessary {

class DataError : public std::exception {
 public:
  explicit DataError(std::string reason);

  // "Words[2].X: expected an integer, found an object"
  const char* what() const noexcept override { return _text.c_str(); }
  const std::string& Path() const { return _path; }
  const std::string& Reason() const { return _reason; }

  // Called while the error travels outwards, with a member's name or an "[index]".
  void Within(std::string_view step);

 private:
  std::string _path;
  std::string _reason;
  std::string _text;
};

}  // namespace tessary
