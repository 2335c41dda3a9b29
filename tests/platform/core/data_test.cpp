/*
 * Reads and writes JSON through types that list their fields in Describe, and edits the same
 * fields by path through ValueRef. Save covers the kinds of field, Choosy the field options, and
 * Widget the properties, change callbacks and converters. Reading works over an existing object,
 * so the non-zero defaults in these types show which fields were left alone. Failures are expected
 * as DataError with the path of the member at fault.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/core/data/json.h"
#include "platform/core/data/ordered_map.h"

namespace tessary {
namespace {

enum class Side { Local, Opponent };
TESSARY_ENUM(Side, Local, Opponent)

struct Word {
  int X = 7;
  std::string Text;
  void Describe(Fields& f) { f("X", X)("Text", Text); }
};

struct Versioned {
  std::uint64_t Version = 0;
  void Describe(Fields& f) { f("Version", Version); }
};

struct Save : Versioned {
  std::int64_t Id = 0;
  float Speed = 0.1f;
  Side Turn = Side::Opponent;
  std::optional<std::string> Note;
  std::vector<Word> Words{Word{}};
  OrderedMap<Side, int> Scores;
  std::set<int> Seen;
  std::shared_ptr<Word> Best;
  glm::ivec2 Cell{};
  std::chrono::milliseconds Wait{};

  // The base goes first, which puts Version at the front of the written text.
  void Describe(Fields& f) {
    Versioned::Describe(f);
    f("Id", Id)("Speed", Speed)("Turn", Turn)("Note", Note)("Words", Words, kSingleOrArray);
    f("Scores", Scores)("Seen", Seen)("Best", Best)("Cell", Cell)("Wait", Wait);
  }
};

// Catches only DataError; another exception type would escape and fail the test.
std::string FailureOf(std::string_view text) {
  try {
    FromJsonText<Save>(text);
  } catch (const DataError& error) {
    return error.what();
  }
  return "no failure";
}

TEST(Json, EveryKindOfFieldSurvivesARoundTripExactly) {
  // The text sits at the edges: the largest unsigned 64-bit Version, a control character in Note,
  // and Opponent before Local in Scores to show that insertion order is kept. Turn is written as a
  // number, but enum keys as names.
  const std::string text =
      R"({"Version":18446744073709551615,"Id":-9223372036854775807,"Speed":0.3,"Turn":0,)"
      R"("Note":"é\n\"\u0001","Words":[{"X":1,"Text":""}],"Scores":{"Opponent":2,"Local":1},)"
      R"("Seen":[1,2],"Best":{"X":3,"Text":"a"},"Cell":{"x":4,"y":5},"Wait":250})";
  EXPECT_EQ(ToJsonText(FromJsonText<Save>(text)), text);
  // Includes the largest double and the smallest positive one; the comparison is exact, so the
  // writer must give enough digits.
  for (const double real : {0.1 + 0.2, 1.7976931348623157e308, 5e-324, 123456.78901234567}) {
    EXPECT_EQ(FromJsonText<double>(ToJsonText(real)), real);
  }
  EXPECT_EQ(WriteJson(ParseJson("{\"a\":[2.0],\"b\":{}}"), JsonStyle::Indented),
            "{\n  \"a\": [\n    2.0\n  ],\n  \"b\": {}\n}");
}

TEST(Json, ReadsOverDefaultsAndPrefersTheExactName) {
  // "Id" matches exactly and wins over the later "ID"; "turn" and "words" match by ignoring case.
  // The lone object becomes the list's one element, with its X still 7 by default and the number 9
  // turned into text.
  const auto save =
      FromJsonText<Save>(R"({"Id":"5","ID":6,"turn":"local","other":[],"words":{"text":9}})");
  EXPECT_EQ(save.Id, 5);
  EXPECT_EQ(save.Speed, 0.1f);
  EXPECT_EQ(save.Turn, Side::Local);
  EXPECT_EQ(ToJsonText(save.Words), R"([{"X":7,"Text":"9"}])");
  EXPECT_FALSE(FromJsonText<std::optional<Save>>("null"));
}

TEST(Json, ReadingNeverChangesARecordThatIsShared) {
  Save save;
  // Both pointers hold the same record, so reading into Best has to give save a separate one.
  const auto shared = save.Best = std::make_shared<Word>();
  ReadJson(ParseJson(R"({"Best":{"X":1}})"), save);
  EXPECT_EQ(shared->X, 7);
  EXPECT_EQ(save.Best->X, 1);
}

TEST(Json, FailuresNameTheMember) {
  // Expected texts are only beginnings of the messages. 2147483648 is one more than an int holds,
  // and the 100000 open brackets must end in an error with a path, not in exhausted recursion.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"Words":[{},{"X":{}}]})", "Words[1].X: expected an integer, found an object"},
      {R"({"Words":[{"X":2147483648}]})", "Words[0].X: 2147483648 is out of range"},
      {R"({"Version":-1})", "Version: -1 is out of range"},
      {R"({"Id":1.5})", "Id: expected an integer"},
      {R"({"Id":null})", "Id: expected an integer, found null"},
      {R"({"Scores":{"Nobody":1}})", "Scores.Nobody: \"Nobody\" is not a"},
      {"{\n\"Words\":[{},{\"X\":tru}]}", "Words[1].X: malformed JSON on line 2"},
      {R"({"Seen":)" + std::string(100000, '['), "Seen[0][0]"},
      {"{} x", "malformed JSON"},
      {"", "malformed JSON"},
  };
  for (const auto& [text, start] : cases) EXPECT_EQ(FailureOf(text).substr(0, start.size()), start);
  EXPECT_THROW(GetMember<int>(ParseJson("{}"), "a"), DataError);
  // The lookup falls back to ignoring case, so "a" finds "A".
  EXPECT_EQ(TryGetMember<int>(ParseJson(R"({"A":2})"), "a"), 2);
}

struct Choosy {
  std::string Name;
  std::optional<int> Limit;
  std::vector<Side> Sides{Side::Local};
  int Kept = 3;
  JsonObject Others;
  bool WasRead = false;

  void Describe(Fields& f) {
    f("Name", Name, kNullIfEmpty | kRequired)("Limit", Limit, kOmitNull);
    f("Sides", Sides, kEnumAsName | kAppend)("Kept", Kept, kKeepOnNull)("", Others, kOtherMembers);
  }
  void AfterRead() { WasRead = true; }
};

TEST(Json, FieldOptions) {
  // Null leaves Name empty, which is written as null again, and Kept at 3. The 1 is appended after
  // the default Local and written by name, Limit is left out, and the unknown "New" passes through
  // Others.
  const auto read = FromJsonText<Choosy>(R"({"Name":null,"Sides":[1],"Kept":null,"New":[1]})");
  EXPECT_TRUE(read.WasRead);
  EXPECT_EQ(ToJsonText(read), R"({"Name":null,"Sides":["Local","Opponent"],"Kept":3,"New":[1]})");
  // A required member must be present, though the null above counts as present.
  EXPECT_THROW(FromJsonText<Choosy>("{}"), DataError);
}

TEST(ValueRef, ParsesAttributeText) {
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"Speed", " 2.5 ", "2.5"},
      {"Turn", "Local", "Local"},
      {"Note", " a ", " a "},
      {"Seen", "3, 1", "[1,3]"},
      {"Cell", "1 2", "1, 2"},
      {"Cell", "4", "4, 4"},
      {"Wait", "1.5s", "1500"},
      {"Words.0.x", "9", "9"},
      {"Best", R"({"X":2})", R"({"X":2,"Text":""})"},
  };
  // One object serves all the cases, so edits accumulate; Words still has its single default
  // element afterwards.
  Save save;
  for (const auto& [path, text, expected] : cases) {
    const ValueRef field = ValueRef::To(save).Find(path);
    field.Parse(text);
    EXPECT_EQ(field.ToText(), expected) << path;
  }
  // Words has only index 0, so the path leads nowhere and gives an empty reference instead of
  // throwing.
  EXPECT_FALSE(ValueRef::To(save).Find("Words.1.X"));
  EXPECT_THROW(ValueRef::To(save).Find("Cell").Parse("1, 2, 3"), DataError);
}

TEST(ValueRef, BuildsNestedValues) {
  Save save;
  const ValueRef root = ValueRef::To(save);
  // The default element has index 0, so the appended one is at 1. SetNumber rounds 2.6 to 3 for
  // the int field, and EnsureContent makes the record that Best lacks.
  root.Member("Words").Append().Member("X").SetNumber(2.6);
  root.Member("Scores").Entry("Opponent").Set(4.0);
  root.Member("Best").EnsureContent().Member("Text").Set(std::string("b"));
  EXPECT_EQ(save.Words.at(1).X, 3);
  EXPECT_EQ(save.Scores.at(Side::Opponent), 4);
  EXPECT_EQ(save.Best->Text, "b");
}

struct Palette : ReadContext {
  std::map<std::string_view, int> Colours{{"red", 0xF00}};
};

// Needs a Palette as the context of the read. An unknown name makes at() throw, which reaches the
// caller as a DataError.
struct ByColourName {
  static void Parse(std::string_view name, int& colour, ReadContext* context) {
    colour = dynamic_cast<Palette&>(*context).Colours.at(name);
  }
};

struct Widget {
  glm::vec2 Position{1, 2};
  int Tint = 0;
  int Repaints = 0;

  void Describe(Fields& f) {
    f.Property("Position", [this] { return Position; }, [this](glm::vec2 to) { Position = to; });
    f.With<ByColourName>("Tint", Tint).OnChange([this] { ++Repaints; });
    f.Property("Repaints", [this] { return Repaints; });
  }
};

TEST(ValueRef, PropertiesCallbacksAndConverters) {
  Widget widget;
  // Position is reached only by value through its getter and setter, so setting x reads the whole
  // vector, changes it and writes it back. That happens at Set, not at Find, so the y of 8
  // assigned in between survives.
  const ValueRef x = ValueRef::To(widget).Find("Position.x");
  widget.Position.y = 8;
  x.Set(5.0f);
  EXPECT_EQ(widget.Position, glm::vec2(5, 8));

  Palette palette;
  ReadJson(ParseJson(R"({"Tint":"red","Repaints":9})"), widget, &palette);
  EXPECT_EQ(widget.Tint, 0xF00);
  const ValueRef repaints = ValueRef::To(widget).Member("Repaints");
  // Repaints has no setter: reading skips the 9 and leaves the 1 counted by Tint's callback,
  // whereas a direct Set throws.
  EXPECT_EQ(repaints.GetNumber(), 1);
  EXPECT_THROW(repaints.Set(2), DataError);
  EXPECT_THROW(ReadJson(ParseJson(R"({"Tint":"mauve"})"), widget, &palette), DataError);
}

}  // namespace
}  // namespace tessary
