#include "tracking/core/tracked_variable.h"

#include <locale>

#include "platform/core/log/log.h"

namespace tessary::tracking {
namespace {

using enum NumberAssertion;
using testing::ElementsAre;
using TrackingMethods::AssertVariable;
using TextCheck = StringAssertions::AvailableAssertions;

template <class Check, class T>
std::string TextOf(const T& value) {
  const auto variable = AssertVariable("key", std::vector<Check>{}, value);
  return variable ? variable->Value : "(none)";
}

TEST(TrackedVariable, EveryTypeHasItsTextAndMissingValuesHaveNone) {
  const std::pair<std::string, std::string> cases[] = {
      {TextOf<StringAssertions>(""), "(none)"},
      {TextOf<StringAssertions>("abc"), "abc"},
      {TextOf<StringAssertions>(std::vector<std::optional<std::string>>{"é\"", {}}),
       R"(["é\"",null])"},
      {TextOf<BoolAssertions>(false), "False"},
      {TextOf<BoolAssertions>(std::vector{true, false}), "[true,false]"},
      {TextOf<IntAssertions>(std::optional<int>()), "(none)"},
      {TextOf<IntAssertions>(std::optional(0)), "0"},
      {TextOf<IntAssertions>(std::vector<int>()), "(none)"},
      {TextOf<LongAssertions>(std::int64_t{-5'000'000'000}), "-5000000000"},
      {TextOf<FloatAssertions>(0.1f), "0.1"},
      {TextOf<FloatAssertions>(1234567.0f), "1234567"},
      {TextOf<FloatAssertions>(1.5e7f), "1.5E+07"},
      {TextOf<FloatAssertions>(0.00001f), "1E-05"},
      {TextOf<FloatAssertions>(std::vector{2.0f, 0.1f}), "[2.0,0.1]"},
      {TextOf<DecimalAssertions>(ExactDecimal(250, 2)), "2.50"},
      {TextOf<DecimalAssertions>(std::vector{ExactDecimal(-5, 2), ExactDecimal(3)}), "[-0.05,3.0]"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

// A culture that writes decimal commas.
struct CommaPoint : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(TrackedVariable, ANumberOnItsOwnTakesTheCulturesSeparatorAndAnArrayStaysJson) {
  const std::locale previous = std::locale::global(std::locale(std::locale(), new CommaPoint));
  const std::string single = TextOf<FloatAssertions>(2.5f);
  const std::string decimal = TextOf<DecimalAssertions>(ExactDecimal(250, 2));
  const std::string array = TextOf<FloatAssertions>(std::vector{2.5f});
  std::locale::global(previous);
  EXPECT_EQ(single, "2,5");
  EXPECT_EQ(decimal, "2,50");
  EXPECT_EQ(array, "[2.5]");
}

TEST(TrackedVariable, BoundsAreInclusiveAndFloatsApproximate) {
  EXPECT_TRUE((IntAssertions{GreaterThanOrEqual, {0, -3}}.Assert(0)));
  EXPECT_FALSE((IntAssertions{GreaterThanOrEqual, {0, -3}}.Assert(-1)));
  EXPECT_TRUE((IntAssertions{LessThanOrEqual}.Assert(7)));
  EXPECT_FALSE((IntAssertions{PossibleValues}.Assert(7)));
  EXPECT_TRUE((FloatAssertions{LessThanOrEqual, {1}}.Assert(1.0000005f)));
  EXPECT_FALSE((FloatAssertions{LessThanOrEqual, {1}}.Assert(1.01f)));
  EXPECT_TRUE((DecimalAssertions{PossibleValues, {{25, 1}}}.Assert({250, 2})));
  EXPECT_FALSE((DecimalAssertions{LessThanOrEqual, {{25, 1}}}.Assert({251, 2})));
}

TEST(TrackedVariable, AValueWarnsOnceAndAnArrayOncePerFailedCheck) {
  const LogCapture log;
  const std::vector<StringAssertions> checks{{TextCheck::PossibleValues, {"", "a"}},
                                             {TextCheck::IsNotEmpty},
                                             {TextCheck::PossibleValues, {"", "x", "y"}}};
  EXPECT_EQ(AssertVariable("one", checks, "b"), (TrackedVariable{"one", "b", false}));
  EXPECT_FALSE(AssertVariable("many", checks, std::vector<std::string>{"", "x", "y"})->DataValid);
  EXPECT_THAT(log.Warnings(), ElementsAre("Tracked variable one contains invalid data: b",
                                          "Tracked variable many contains invalid data: x",
                                          "Tracked variable many contains invalid data: "));
}

}  // namespace
}  // namespace tessary::tracking
