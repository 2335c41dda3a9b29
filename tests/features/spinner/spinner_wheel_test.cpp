// The wheel's draw: which slice a number from 0 to 99 chooses.
#include <gtest/gtest.h>

#include "features/spinner/wheel/spinner_wheel.h"

namespace tessary::spinner {
namespace {

TEST(SpinnerDrawTest, EachSliceWinsExactlyItsShareOfTheHundredDraws) {
  // The running sums are 10, 30, 40, 50, 60, 70, 80 and 100; a draw belongs to the first slice
  // whose sum exceeds it, so 79 is in slice 6 and 80 in slice 7.
  const std::vector<float> chances{10, 20, 10, 10, 10, 10, 10, 20};
  const struct {
    int Draw, Slice;
  } cases[] = {{0, 0}, {9, 0}, {10, 1}, {29, 1}, {30, 2}, {79, 6}, {80, 7}, {99, 7}};
  for (const auto& [draw, slice] : cases) {
    EXPECT_EQ(SpinnerWheel::RewardIndexFor(draw, chances), slice) << draw;
  }
  std::vector<int> wins(8);
  for (int draw = 0; draw < 100; ++draw) ++wins[SpinnerWheel::RewardIndexFor(draw, chances)];
  EXPECT_EQ(wins, (std::vector<int>{10, 20, 10, 10, 10, 10, 10, 20}));
}

TEST(SpinnerDrawTest, ASliceOfNoChanceNeverWinsAndALastOfOnePercentDoes) {
  // A draw equal to the running sum must move on, or slice 0 would win with 0.
  EXPECT_EQ(SpinnerWheel::RewardIndexFor(0, {0, 30, 10, 10, 10, 10, 10, 20}), 1);
  // The sums end in 95, 99 and 100, leaving the last slice just the draw 99.
  EXPECT_EQ(SpinnerWheel::RewardIndexFor(99, {30, 30, 10, 10, 10, 5, 4, 1}), 7);
  EXPECT_EQ(SpinnerWheel::RewardIndexFor(98, {30, 30, 10, 10, 10, 5, 4, 1}), 6);
}

}  // namespace
}  // namespace tessary::spinner
