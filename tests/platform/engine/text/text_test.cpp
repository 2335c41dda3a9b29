/*
 * Checks the text component through what it reports and what it draws on a canvas of 100 x 100.
 * Each test builds one label, changes it, then reads back its text, its character bounds or single
 * pixels of a capture.
 */
#include "platform/engine/text/text.h"

#include "platform/engine/support/draw_test.h"

namespace tessary {
namespace {

class TextComponentTest : public DrawTest {
 protected:
  Text& BuildText(std::string_view fields) {
    return *BuildCanvas(fmt::format("<Text Name='Label' Color='white' {}/>", fields))
                .GetComponentInChildren<Text>();
  }
};

TEST_F(TextComponentTest, ATermFollowsTheLanguageUntilALiteralReplacesIt) {
  Terms& terms = Terms::Current();
  terms.Add("en", "test_level", "Level {0}");
  terms.Add("es", "test_level", "Nivel {0}");
  Text& text = BuildText("");
  text.SetTerm("test_level", {"7"});
  int resizes = 0;
  // Subscribed after the term is set, so the count starts with the change of language.
  Graphic::PreferredSizeChanged().Subscribe(text, [&](Graphic&) { ++resizes; });
  const Bitmap english = renderer.Capture();

  terms.SetLanguage("es");
  EXPECT_EQ(text.GetText(), "Nivel 7");
  EXPECT_FALSE(renderer.Capture() == english);

  // The same words as a literal change no size but drop the term, so the return to English changes
  // nothing either and the count stays at 1.
  text.SetText("Nivel 7");
  terms.SetLanguage("en");
  EXPECT_EQ(text.GetText(), "Nivel 7");
  EXPECT_EQ(resizes, 1);
}

TEST_F(TextComponentTest, KnowsWhereItsCharactersAndLinksAre) {
  Text& text = BuildText("FontSize='20' Align='Right' VerticalAlign='Top'");
  text.SetText("a <link=\"policy\" >b</link>");
  const std::vector<TextCharacter> characters = text.Characters();
  // Tags are not characters: what remains is "a", a space and "b".
  ASSERT_EQ(characters.size(), 3U);
  EXPECT_FALSE(characters[1].IsVisible);
  // Half the canvas's width: bounds are measured from the middle, not from a corner.
  EXPECT_NEAR(characters[2].Bounds.Max.x, 50, 0.01);
  EXPECT_NEAR(characters[2].Bounds.Center().y, 38, 0.5);
  EXPECT_EQ(text.LinkAt(characters[2].Bounds.Center()), "policy");
  EXPECT_EQ(text.LinkAt(characters[0].Bounds.Center()), std::nullopt);
}

TEST_F(TextComponentTest, DrawsColourTagsOutlinesAndScaledCharacters) {
  Text& text = BuildText("Font='heading' FontSize='100' Outline='5' OutlineColor='#00F'");
  text.SetText("<color=#F00>I</color>");
  EXPECT_EQ(ColorAt(50, 50), "FF0000");
  // Row 11 lies just above the letter, within its outline.
  EXPECT_EQ(ColorAt(50, 11), "0000FF");

  text.SetCharacterScale(0, {1, 0.5f});
  EXPECT_EQ(ColorAt(50, 50), "FF0000");
  // At half height the letter no longer reaches row 20, while row 50 stays red: it shrinks towards
  // its middle. Index 0 is the "I", as the colour tag does not count.
  EXPECT_EQ(ColorAt(50, 20), "000000");
  text.ResetCharacterScales();
  EXPECT_EQ(ColorAt(50, 20), "FF0000");
}

}  // namespace
}  // namespace tessary
