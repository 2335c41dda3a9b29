// Past its end the offer ladder repeats its last three steps for ever.
#include <gtest/gtest.h>

#include "features/live_events/offer_ladder/offer_ladder_views.h"

namespace tessary {
namespace {

TEST(OfferLadderStepsTest, StepsPastTheEndRepeatTheLastThree) {
  struct Case {
    int Step, Steps, Shown;
  };
  for (const Case& c : {Case{0, 5, 0}, Case{4, 5, 4}, Case{5, 5, 2}, Case{6, 5, 3}, Case{7, 5, 4},
                        Case{8, 5, 2}, Case{3, 3, 0}, Case{5, 6, 5}, Case{6, 6, 3}}) {
    EXPECT_EQ(OfferLadderPopupView::GetLoopedRewardLadderStep(c.Step, c.Steps), c.Shown)
        << c.Step << " of " << c.Steps;
  }
}

}  // namespace
}  // namespace tessary
