// Rich text: <b>, <i>, <u>, <color=#RRGGBB or a name>, <size=120% or units>, <link="id">, <br> and
// <sprite=key>, a picture as large as a letter. Anything else in angle brackets is plain text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessary {

inline constexpr char32_t kSoftHyphen = 0xAD;
// Stands in the text for a <sprite>.
inline constexpr char32_t kPictureCharacter = 0xFFFC;

struct SpanStyle {
  bool IsBold = false;
  bool IsItalic = false;
  bool IsUnderlined = false;
  float Scale = 1;
  std::string Color;
  std::string Link;
  std::string Picture;
};

struct Markup {
  struct Span {
    int Start = 0;  // runs up to the next span's
    SpanStyle Style;
  };

  // `size` is the text's own, which an absolute <size> is measured against.
  static Markup Parse(std::string_view text, float size);
  static Markup Plain(std::string_view text);

  std::u32string Characters;
  std::vector<Span> Spans;
};

}  // namespace tessary
