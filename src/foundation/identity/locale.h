// One of the sixteen language codes that the studio's games know.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tessary {

class Locale {
 public:
  static const Locale Default, English, Swedish, Norwegian, Danish, Finish, German, Dutch, Italian,
      Spanish, French, Portuguese, Greek, Turkish, Russian, Polish;

  Locale() = default;

  static std::span<const Locale> All();
  // From a platform's text, such as "pt_BR" or "nb-NO". An unknown language is English.
  static Locale Parse(std::string_view locale);

  std::string ToString() const { return std::string(_code); }
  // Ignoring case.
  bool Equals(std::string_view code) const;
  bool operator==(const Locale&) const = default;

 private:
  explicit constexpr Locale(std::string_view code) : _code(code) {}

  std::string_view _code;
};

}  // namespace tessary
