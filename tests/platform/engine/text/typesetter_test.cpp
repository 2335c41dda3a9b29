/*
 * Checks how marked-up text is parsed, broken into lines, shrunk and given fonts. Box widths are
 * mostly measured from sample words with the same typesetter, so the expectations do not hang on
 * exact font metrics. Layouts are compared as strings in which spaces vanish and bars part the
 * lines.
 */
#include "platform/engine/text/typesetter.h"

#include <gtest/gtest.h>

#include "platform/core/text/unicode.h"

namespace tessary {
namespace {

Typesetter Setter(std::string_view text, const char* font = "body") {
  return {Markup::Parse(text, 40), Font::Named(font)};
}

float WidthOf(std::string_view text) { return Setter(text).Measure({}).x; }

// What is drawn, with "|" between lines.
std::string LinesOf(const TextLayout& layout) {
  std::string text;
  int line = 0;
  for (const PlacedGlyph& glyph : layout.Glyphs) {
    // One bar for each line passed, so an empty line shows as "||". A glyph without a face, such
    // as a space, adds no text but still moves the line on.
    for (; line < glyph.Line; ++line) text += '|';
    if (glyph.Face) text += EncodeUtf8(glyph.Code);
  }
  return text;
}

TEST(TypesetterTest, BreaksAtSpacesDashesAndSoftHyphens) {
  // Each row holds the text, the words whose width the box gets, and the expected lines. A
  // no-break space holds "one two" together; a soft hyphen is drawn only where the line breaks at
  // it; a word with no place to break is split between letters.
  for (const auto& [text, widest, lines] : std::initializer_list<std::array<const char*, 3>>{
           {"one two three", "one two", "onetwo|three"},
           {"one\u00A0two x", "one two", "onetwo|x"},
           {"well-known", "well-kno", "well-|known"},
           {"inter\u00ADnational", "international", "international"},
           {"inter\u00ADnational", "internation", "inter-|national"},
           {"a\n\nb<br>c", "plenty of room", "a||b|c"},
           {"mmmmm", "mmm", "mmm|mm"},
       }) {
    const TextFrame frame{.Box = {WidthOf(widest), 1000}, .Overflow = TextOverflow::Spill};
    EXPECT_EQ(LinesOf(Setter(text).Set(frame)), lines);
  }
}

TEST(TypesetterTest, ShrinksRatherThanSplitAWordAndEndsInAnEllipsisAtTheLeastSize) {
  const Typesetter setter = Setter("Extraordinary claims");
  TextFrame frame{.Box = {150, 200}};
  const TextLayout shrunk = setter.Set(frame);
  EXPECT_EQ(LinesOf(shrunk), "Extraordinary|claims");
  // The bounds on both sides show that the text shrinks just enough for its longest word to fit.
  EXPECT_LE(shrunk.Extent.x, 150.1f);
  EXPECT_GT(shrunk.Extent.x, 140);

  // The least size equals the 40 the text starts with, so it cannot shrink, and a height of 48
  // holds one line: the second word gives way to the ellipsis.
  frame = {.Box = {WidthOf("Extraordinary") + WidthOf("…") + 1, 48}, .MinSize = 40};
  EXPECT_EQ(LinesOf(setter.Set(frame)), "Extraordinary…");
  frame = {.Box = {WidthOf("Extra…") + 2, 48}, .Wraps = false, .Overflow = TextOverflow::Ellipsis};
  EXPECT_EQ(LinesOf(setter.Set(frame)), "Extra…");
}

TEST(TypesetterTest, KernsAndFallsBackOnOtherFonts) {
  EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f);
  std::vector<std::string_view> fonts;
  for (const PlacedGlyph& glyph : Setter("AЖ🇪🇸🦊", "heading").Set({}).Glyphs) {
    // Glyph 0 is what a font draws for a character it lacks.
    EXPECT_NE(glyph.Id, 0U);
    fonts.push_back(glyph.Face->Name());
  }
  // Four glyphs from five code points: the flag is a pair that becomes one glyph.
  EXPECT_EQ(fonts, (std::vector<std::string_view>{"heading", "bold", "emoji", "emoji"}));
}

TEST(MarkupTest, TagsNestAndWhatIsNoTagStaysText) {
  const Markup markup = Markup::Parse("a<color=#F00><b>b</color>c</b></u> 1<2 <x> <", 40);
  EXPECT_EQ(EncodeUtf8(markup.Characters), "abc 1<2 <x> <");
  // The spans are "a", the red bold "b", the bold "c" and the plain rest. The colour closes
  // although the bold tag inside it is still open, and the stray closing tag vanishes.
  ASSERT_EQ(markup.Spans.size(), 4U);
  EXPECT_EQ(markup.Spans[1].Style.Color, "#F00");
  EXPECT_TRUE(markup.Spans[2].Style.IsBold && markup.Spans[2].Style.Color.empty());
  EXPECT_FALSE(markup.Spans[3].Style.IsBold);
}

}  // namespace
}  // namespace tessary
