// A colour with straight alpha, each channel from 0 to 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessary {

struct Color {
  float R = 1, G = 1, B = 1, A = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // Takes 0xRRGGBB and ignores higher bits. The shift binds before the mask, so 0xFF8000 gives R =
  // 1, G = 128 / 255 (about 0.502) and B = 0. Alpha is stored as passed.
  static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }
  // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA". For the theme's names see Theme::FindColor.
  static std::optional<Color> FromHex(std::string_view text);

  // "#RRGGBBAA"
  std::string ToHex() const;
  constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

  // These operators work on alpha as well and do not clamp, so a sum can exceed 1 until ToHex
  // limits it.
  constexpr Color operator+(Color c) const { return {R + c.R, G + c.G, B + c.B, A + c.A}; }
  constexpr Color operator-(Color c) const { return {R - c.R, G - c.G, B - c.B, A - c.A}; }
  constexpr Color operator*(Color c) const { return {R * c.R, G * c.G, B * c.B, A * c.A}; }
  constexpr Color operator*(float by) const { return {R * by, G * by, B * by, A * by}; }
  // Compares floats exactly, so a colour rounded by ToHex may not equal its source.
  bool operator==(const Color&) const = default;
};

}  // namespace tessary
