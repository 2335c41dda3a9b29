// The key of a text in the term tables. A file that names an unknown one does not load.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/terms/terms.h"

namespace tessary::quenby {

class LocalisationKey {
 public:
  LocalisationKey() = default;
  explicit LocalisationKey(std::string value) : _value(std::move(value)) {}
  static LocalisationKey None() { return {}; }
  static LocalisationKey Parse(std::string_view text) {
    return LocalisationKey(Term::Parse(text).Key);
  }

  const std::string& Value() const { return _value; }
  bool HasValue() const { return !_value.empty(); }
  std::string ToString() const {
    return "LocalisationKey(" + (HasValue() ? _value : "<None>") + ")";
  }

  auto operator<=>(const LocalisationKey&) const = default;

 private:
  std::string _value;
};

}  // namespace tessary::quenby
