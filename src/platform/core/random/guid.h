// A globally unique id. New ones ignore the game's seed: two seeded runs on one save must not
// hand out the same id twice.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessary {

class Guid {
 public:
  static Guid NewGuid();
  // Reads 32 hexadecimal digits, with or without the hyphens.
  static std::optional<Guid> TryParse(std::string_view text);

  bool IsEmpty() const { return *this == Guid(); }
  // Lower-case digits in groups of 8-4-4-4-12.
  std::string ToString() const;
  // The digits without hyphens.
  std::string ToCompactString() const;

  auto operator<=>(const Guid&) const = default;

 private:
  std::array<uint8_t, 16> _bytes{};
};

}  // namespace tessary
