// The offer ladder's badge marks a free step with "!", and counts down to its happening's end.
#include "features/live_events/happenings/offer_ladder_badge.h"
#include "app/ui/support/layer_test.h"
#include "features/live_events/happenings_configurator.h"
#include "platform/core/time/clock.h"

namespace tessary {
namespace {

// Registers the live event types with the test's assets before anything is shown, then drives one
// badge through its two setters and reads the outcome from the texts on screen.
class OfferLadderBadgeTest : public LayerTest {
 protected:
  OfferLadderBadgeTest() { RegisterLiveEventTypes(assets.Types()); }
};

TEST_F(OfferLadderBadgeTest, TheMarkShowsOnlyWhileTheNextStepIsFree) {
  Build(R"(<Box Color="sea"/>)", &RootCanvas());
  auto& badge = Show("OfferLadderBadge").RequireComponent<OfferLadderBadge>();
  vantor::HappeningData happening;
  happening.EndTimeUtc = Clock::UtcNow() + TimeSpan::FromHours(5);
  badge.SetEventData(happening);
  Advance(0.1s);
  EXPECT_FALSE(Sees("Free"));

  badge.SetNotificationBadgeEnabled(true);
  Advance(0.1s);
  EXPECT_EQ(TextOf("Free/Label"), "!");
  // The end was set five hours ahead and some time has passed since, so just under 5h remains and
  // the text shows 4h 59m, not 5h.
  EXPECT_THAT(TextOf("TimeLeft"), testing::StartsWith("4h 59m"));
  Snapshot("offer_ladder_badge");

  badge.SetNotificationBadgeEnabled(false);
  Advance(0.1s);
  EXPECT_FALSE(Sees("Free"));
}

}  // namespace
}  // namespace tessary
