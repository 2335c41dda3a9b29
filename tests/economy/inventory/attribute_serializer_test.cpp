/*
 * Checks the text forms in which inventory attributes are stored: reading by type name, writing
 * back, and refusing what has no exact form. Written sends a text through both directions, so a
 * table row shows how loose input becomes the one normal spelling. The last test moves from bare
 * values to whole attributes, which carry a value, a default and a change event.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "economy/inventory/backend/attribute_string_serializer.h"

namespace tessary::economy {
namespace {

class AttributeSerializerTest : public testing::Test {
 protected:
  std::string Written(std::string_view type, std::string_view text) const {
    return serializer.SerializeValue(serializer.DeserializeValue(type, text));
  }

  // Declared before the serializer, which reads it on use and not just at construction: a later
  // change of NaNInfinityHandling takes effect without a new serializer.
  AttributeSerializerSettings settings;
  AttributeStringSerializer serializer{settings};
};

TEST_F(AttributeSerializerTest, EachKindReadsAndWritesItsOwnText) {
  // Type, text given, text written. Spaces, a plus sign and letter case are tolerated on reading
  // and gone after writing. Empty text is a missing timestamp or an empty array.
  const std::array<std::array<std::string_view, 3>, 16> cases{{
      {"string", "a b", "a b"},
      {"integer", " -12 ", "-12"},
      {"long", "+4294967296", "4294967296"},
      {"float", "0.1", "0.1"},
      {"float", "100000000", "1E+08"},
      {"double", "1e20", "1E+20"},
      {"double", "1.5", "1.5"},
      {"boolean", " TRUE ", "true"},
      {"boolean", "False", "false"},
      {"timestamp", "500", "500"},
      {"timestamp", "-1", "-1"},
      {"timestamp", "", ""},
      {"string_array", "[\"a\",\"\\\"b\"]", "[\"a\",\"\\\"b\"]"},
      {"integer_array", "[1, 2]", "[1,2]"},
      {"double_array", "[0.25,1e20]", "[0.25,1E+20]"},
      {"boolean_array", "", "[]"},
  }};
  for (const auto& [type, text, written] : cases) {
    EXPECT_EQ(Written(type, text), written) << type << " " << text;
    // Writing must settle after one pass: the normal form read again gives itself, for example
    // 100000000 to 1E+08 to 1E+08.
    EXPECT_EQ(Written(type, written), written) << "read back: " << type << " " << written;
  }
  // Compared as decoded strings, so the test holds whichever valid JSON escapes the writer picks.
  const std::string texts = "[\"\u00e1rbol\",\"tab\\tand\\nline\",\"\"]";
  EXPECT_EQ(std::get<AttributeSequence<std::string>>(
                serializer.DeserializeValue("string_array", Written("string_array", texts))),
            (std::vector<std::string>{"\u00e1rbol", "tab\tand\nline", ""}));
  // The largest long has no exact double, so array elements must not pass through floating point
  // on the way.
  EXPECT_EQ(Written("long_array", "[-9223372036854775808,9223372036854775807]"),
            "[-9223372036854775808,9223372036854775807]");

  EXPECT_EQ(serializer.SerializeValue(1.0f / 3), "0.3333333");
  EXPECT_EQ(serializer.SerializeValue(1.0 / 3), "0.333333333333333");
  EXPECT_EQ(std::get<AttributeTime>(serializer.DeserializeValue("timestamp", "500"))->Kind(),
            DateTimeKind::Utc);
}

TEST_F(AttributeSerializerTest, WhatHasNoTextFormIsRefused) {
  // The integer and long limits are exceeded by exactly one. An empty long is refused although an
  // empty timestamp is allowed, and the largest long is a valid number but no representable date.
  const std::array<std::array<std::string_view, 2>, 15> refused{{
      {"integer", "2147483648"},
      {"integer", "1.5"},
      {"integer", "12abc"},
      {"long", "9223372036854775808"},
      {"double", "1,5"},
      {"boolean", "1"},
      {"boolean", "yes"},
      {"long", ""},
      {"timestamp", "soon"},
      {"timestamp", "9223372036854775807"},
      {"Integer", "1"},
      {"integer_array", "[1,\"x\"]"},
      {"integer_array", "[2147483648]"},
      {"integer_array", "[1.5]"},
      {"string_array", "{\"a\": 1}"},
  }};
  for (const auto& [type, text] : refused)
    EXPECT_ANY_THROW(serializer.DeserializeValue(type, text)) << type << " " << text;
  // Type names are case-sensitive, and an unknown one has its own exception.
  EXPECT_THROW(serializer.DeserializeValue("Integer", "1"), NotSupported);

  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THROW(serializer.SerializeValue(nan), NotSupported);
  // One infinite element is enough to refuse the whole sequence.
  EXPECT_THROW(serializer.SerializeValue(AttributeSequence<float>({1.5f, INFINITY})), NotSupported);
  settings.NaNInfinityHandling = NaNInfinityHandling::Zero;
  EXPECT_EQ(serializer.SerializeValue(nan), "0");
}

TEST_F(AttributeSerializerTest, AttributesRoundTripUpdateAndCloneApart) {
  const auto attribute = serializer.Deserialize("amount", "claim_currency", "long", "5", "0");
  const SerializedAttribute form = serializer.Serialize(*attribute);
  EXPECT_EQ(form.Type, "long");
  EXPECT_EQ(form.Value, "5");
  EXPECT_EQ(form.DefaultValue, "0");

  Owner owner;
  int changes = 0;
  attribute->ValueChanged.Subscribe(owner, [&] { ++changes; });
  // The value is already 5, so this raises no event; the next update changes value and default
  // together and raises one.
  serializer.UpdateAttribute(*attribute, "5");
  serializer.UpdateAttribute(*attribute, "6", "1");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(attribute->DefaultValueAs<std::int64_t>(), 1);
  // A boxed 32-bit integer is not widened to the attribute's 64-bit type.
  EXPECT_THROW(serializer.UpdateAttributeBoxed(*attribute, std::int32_t{7}), InvalidCast);

  const auto sequence = serializer.Deserialize("ids", "b", "integer_array", "[1,2]", "[]");
  int sequenceChanges = 0;
  sequence->ValueChanged.Subscribe(owner, [&] { ++sequenceChanges; });
  // Sequences do not compare by content here, so equal text still raises the event, unlike the "5"
  // above.
  serializer.UpdateAttribute(*sequence, "[1,2]");
  EXPECT_EQ(sequenceChanges, 1) << "a new sequence counts as a change";
  const auto clone = serializer.CloneAttribute(*sequence);
  // The clone holds its own value, so changing the source must not reach it.
  serializer.UpdateAttribute(*sequence, "[3]");
  EXPECT_EQ(serializer.Serialize(*clone).Value, "[1,2]");
}

}  // namespace
}  // namespace tessary::economy
