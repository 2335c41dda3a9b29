// The colours, fonts and sizes of the centre's elements.
#pragma once

#include "platform/engine/assets/asset.h"
#include "platform/engine/math/color.h"
#include "platform/engine/text/text.h"

namespace tessary::playercentre {

// What a theme falls back on for a colour that it does not give.
namespace KolPalette {

inline constexpr Color kDarkBlue = Color::FromRgb(0x26358C);
inline constexpr Color kLightBlue = Color::FromRgb(0xA1DAF8);
inline constexpr Color kPink = Color::FromRgb(0xF4ACCD);
inline constexpr Color kPurple = Color::FromRgb(0x7A3B8F);
inline constexpr Color kWhite = Color::White();
inline constexpr Color kOrange = Color::FromRgb(0xF39317);
inline constexpr Color kFireOrange = Color::FromRgb(0xEA581B);
inline constexpr Color kYellow = Color::FromRgb(0xFFED00);
inline constexpr Color kGreen = Color::FromRgb(0x72BF91);
// Given in fractions of one because it falls between the steps of a byte: 0.882075 of 255 is about
// 224.9, which a hex value could only round.
inline constexpr Color kSuperLightBlue{0.882075f, 0.959336f, 1};

}  // namespace KolPalette

// Two colours that are chosen together. Having its own Describe lets a theme pass a whole pair as
// a single named field.
struct ColorPair {
  Color Background, Foreground;
  void Describe(Fields& f) { f("Background", Background)("Foreground", Foreground); }
};

// Each member has a default, so a theme made without any stored values is already complete and can
// be used as it is.
class KolCenterTheme final : public Asset {
 public:
  void Describe(Fields& f) override;

  ColorPair GenericElement{KolPalette::kLightBlue, KolPalette::kDarkBlue};
  ColorPair GenericButton{KolPalette::kWhite, KolPalette::kDarkBlue};
  ColorPair Category{KolPalette::kDarkBlue, KolPalette::kWhite};
  ColorPair Article{KolPalette::kLightBlue, KolPalette::kDarkBlue};
  ColorPair Title{KolPalette::kDarkBlue, KolPalette::kPink};
  ColorPair Body{KolPalette::kSuperLightBlue, KolPalette::kDarkBlue};
  ColorPair Logo{KolPalette::kDarkBlue, KolPalette::kLightBlue};
  ColorPair Navbar{KolPalette::kDarkBlue, KolPalette::kLightBlue};
  ColorPair PreloaderLoading{KolPalette::kDarkBlue, KolPalette::kLightBlue};
  // The one pair with a fire-orange background, which sets a failed load apart from the dark blue
  // of a running one.
  ColorPair PreloaderError{KolPalette::kFireOrange, KolPalette::kDarkBlue};
  ColorPair SearchInput{KolPalette::kWhite, KolPalette::kDarkBlue};
  ColorPair SearchButton{KolPalette::kWhite, KolPalette::kDarkBlue};
  // These two stand alone, without a foreground to go with them.
  Color SearchBackgroundColor = KolPalette::kDarkBlue;
  Color OverlayBackgroundColor = KolPalette::kDarkBlue;
  float TitleFontSize = 46, BodyFontSize = 40, ButtonFontSize = 46;
  // Fonts are held by name here, not as loaded fonts.
  FontName TitleFont{"heading"}, BodyFont{"body"};
};

}  // namespace tessary::playercentre
