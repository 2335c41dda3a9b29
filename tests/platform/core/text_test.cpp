#include <gmock/gmock.h>

#include "platform/core/data/enum_names.h"
#include "platform/core/math/rounding.h"
#include "platform/core/text/bytes.h"
#include "platform/core/text/format.h"
#include "platform/core/text/numbers.h"
#include "platform/core/text/url.h"
#include "platform/core/time/date_time.h"

namespace tessary {
namespace {

using testing::ElementsAre;

enum class Suit { Hearts, Spades };
TESSARY_ENUM(Suit, Hearts, Spades)

TEST(FormatTest, FillsItemsInAnyOrderWithStylesAndWidths) {
  EXPECT_EQ(Format("{1}{0}{1} {{x}}", "a", 7), "7a7 {x}");
  EXPECT_EQ(Format("{0:D2}:{1:00}:{2:D2}", 5, 123, -4), "05:123:-04");
  EXPECT_EQ(Format("{0:F2} {1:N0} {2:0.##} {3:X4} {4:F1}", 0.125, 1234567, 2.5f, 255, -0.01),
            "0.13 1,234,567 2.5 00FF 0.0");
  EXPECT_EQ(Format("[{0,3}][{0,-3}]", "é"), "[  é][é  ]");
  EXPECT_EQ(Format("{0:HH:mm:ss}", DateTime(2024, 1, 2, 3, 4, 5)), "03:04:05");
  EXPECT_EQ(Format("{0} {1} [{2}] {3} {4}", true, Suit::Spades, std::optional<int>(), 0.1f, U'Å'),
            "True Spades [] 0.1 Å");
  EXPECT_EQ(Format("{0:N0}", INT64_MIN), "-9,223,372,036,854,775,808");
  EXPECT_EQ(Join(std::vector{1, 2, 3}, ", "), "1, 2, 3");
}

TEST(FormatTest, RefusesMalformedPatterns) {
  for (const char* pattern :
       {"{", "}", "{}", "{1}", "{-1}", "{0", "{a}", "{0,99999999}", "{0:Q}"}) {
    EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
  }
}

TEST(UnicodeTest, CaseKeepsTheNumberOfLetters) {
  EXPECT_EQ(ToUpper("åäöß ñ"), "ÅÄÖß Ñ");
  EXPECT_EQ(ToTitleCase("androidUNKNOWN élan"), "Androidunknown Élan");
  EXPECT_TRUE(EqualsIgnoreCase("ΟΔΟΣ", "οδος"));
  EXPECT_FALSE(EqualsIgnoreCase("ab", "a"));
}

TEST(UnicodeTest, MalformedBytesBecomeReplacementCharacters) {
  EXPECT_EQ(DecodeUtf8("a\xC3"), U"a\uFFFD");
  EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));
  EXPECT_EQ(Truncate("åäö", 2), "åä");
}

TEST(StringsTest, TrimsSplitsAndReplaces) {
  EXPECT_EQ(Trim("\u00A0 à b\n"), "à b");
  EXPECT_EQ(Trim("///", "/"), "");
  EXPECT_THAT(Split("a,,b,", ","), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(SplitAtAny("a&b;;c", "&;", EmptyPieces::Drop), ElementsAre("a", "b", "c"));
  EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
}

TEST(NumbersTest, TheWholeTextMustBeANumberInRange) {
  EXPECT_EQ(TryParseInt(" +12 "), 12);
  EXPECT_EQ(TryParseNumber<double>("-1.5e2"), -150);
  for (const char* text : {"", "1x", "1.0", "+-1", "2147483648"})
    EXPECT_FALSE(TryParseInt(text)) << text;
}

TEST(RoundingTest, HalvesGoToEvenAndLimitsHold) {
  EXPECT_THAT((std::array{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(2.5), RoundToInt(-2.5)}),
              ElementsAre(0, 2, 2, -2));
  EXPECT_EQ(RoundToInt64(1e300), INT64_MAX);
  EXPECT_EQ(FloorToInt(std::nan("")), 0);
}

TEST(BytesTest, HexAndBase64) {
  EXPECT_EQ(ToHex(FromHex("0aFF"), HexCase::Upper), "0AFF");
  EXPECT_THROW(FromHex("0g"), FormatError);
  for (const auto& [plain, coded] :
       {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
    EXPECT_EQ(ToBase64(AsBytes(plain)), coded);
    EXPECT_EQ(BytesToText(FromBase64(coded)), plain);
  }
  for (const char* text : {"Z", "Z=g=", "Zm9*"})
    EXPECT_THROW(FromBase64(text), FormatError) << text;
}

TEST(UrlTest, TakesAbsoluteAddressesApart) {
  const Url url = Url::TryParse("HTTPS://Example.test:8443/a/b?x=1&name=%C3%84+b#top").value();
  EXPECT_EQ(url.ToString(), "https://example.test:8443/a/b?x=1&name=%C3%84+b#top");
  EXPECT_EQ(url.QueryValue("name"), "Ä b");
  EXPECT_EQ(Url::TryParse("tessary://invite?ref=5").value().Host, "invite");
  for (const char* text : {"", "/api/", "example.test/a", "http://", "http://a:port/"}) {
    EXPECT_FALSE(Url::TryParse(text)) << text;
  }
}

TEST(UrlTest, OnlyThisMachineIsLoopback) {
  EXPECT_TRUE(Url::TryParse("http://127.0.0.1:80/")->IsLoopback());
  EXPECT_FALSE(Url::TryParse("http://127.0.0.1.example.test/")->IsLoopback());
  EXPECT_FALSE(Url::TryParse("http://localhost@example.test/")->IsLoopback());
}

TEST(UrlTest, Escapes) {
  EXPECT_EQ(EscapeUrl("a b+Ä(~"), "a%20b%2B%C3%84%28~");
  EXPECT_EQ(EscapeForm("a b+Ä(~"), "a+b%2b%c3%84(~");
  EXPECT_EQ(UnescapeUrl("%41%zz%4"), "A%zz%4");
}

}  // namespace
}  // namespace tessary
