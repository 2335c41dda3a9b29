/*
 * Runs a table of step lengths and win counts through ProgressAt and compares the index and bounds
 * of the step reached.
 */
#include <gtest/gtest.h>

#include "menu/simple_meta/simple_meta_model.h"

namespace tessary::menu {
namespace {

TEST(SimpleMetaTest, FindsTheStepOfAWinCount) {
  // The last length repeats: {3, 5} puts bounds at 3, 8, 13 and 18, so 13 wins give index 3.
  const struct {
    std::vector<int> Steps;
    int UnlockLevel, Wins, Index, Min, Max;
  } cases[] = {
      {{3, 5}, 0, 2, 0, 0, 3},  {{3, 5}, 0, 3, 1, 3, 8},  {{3, 5}, 0, 13, 3, 13, 18},
      {{3, 5}, -4, 7, 1, 3, 8}, {{3, 5}, 2, 1, 0, 0, 3},  {{3, 5}, 2, 5, 1, 3, 8},
      {{}, 0, 9, 0, 0, 0},      {{3, 0}, 0, 50, 1, 3, 3}, {{3, -2}, 0, 50, 1, 3, 1},
  };
  for (const auto& c : cases) {
    const SimpleMetaProgressConfig state = ProgressAt(c.Wins, c.Steps, c.UnlockLevel);
    EXPECT_EQ(std::tuple(state.StepIndex, state.MinStepValue, state.MaxStepValue),
              std::tuple(c.Index, c.Min, c.Max))
        << "case " << &c - cases;
  }
}

}  // namespace
}  // namespace tessary::menu
