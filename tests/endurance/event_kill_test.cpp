// The weekly spinner event's free spin is turned, and the game is killed at a chosen moment of its
// payment, then started again on the same data. The prize is then in the wallet exactly when the
// room no longer owes the spin, and the wallet agrees with the server's.
#include "app/game/collection/collection_messages.h"
#include "backend/services/user/i_user_methods.h"
#include "endurance/expected_errors.h"
#include "endurance/payout_kill_test.h"
#include "features/live_events/spinner_event/spinner_game_event.h"
#include "platform/core/events/message_bus.h"
#include "platform/engine/assets/asset_catalog.h"

namespace tessary {
namespace {

class SpinnerKillTest : public PayoutKillTest {
 protected:
  SpinnerKillTest() {
    // The menu's first hints would lie over the badge and the wheel.
    PatchSetting("CoreGameConfig", R"({"DisabledOnboardingIds": ["Meta"]})");
  }

  static SpinnerGameEvent& Spinner() {
    return *AssetCatalog::Current().Load<SpinnerGameEvent>("SpinnerGameEvent");
  }
  static const vantor::HappeningData* Running() {
    const auto& active = Spinner().ActiveStateEvents();
    return active.empty() ? nullptr : &active.front();
  }
  bool WaitForBadge() {
    return RunUntil([] { return Running() && Spinner().GetBadge(*Running()); });
  }
  // The state that the room holds, as the last refresh listed it.
  EventPlayerState StoredState() {
    const EventRoomPtr room = Spinner().GetRoom(Running());
    return room ? room->GetAllPlayerStates()[Service<vantor::IUserMethods>().GetUserId()]
                : EventPlayerState{};
  }
  int Wealth() {
    int sum = 0;
    for (const char* currency : {"Coin", "Gem", "Hint", "Swap"}) sum += Balance(currency);
    return sum;
  }

  // Fills the event, turns its free spin, and dies by SIGKILL: in the frame in which its payment
  // goes out, before any answer (no hundredths given), or that many hundredths of a second after
  // the tap. False if the child ended otherwise.
  bool SpinAndGetKilled(std::optional<int> hundredths) {
    return ActAndGetKilled(
        [this] {
          Open();
          WaitForMenu();
          if (!WaitForBadge()) throw std::runtime_error("No badge of the spinner event");
          Service<MessageBus>().Publish(CollectionMessage{"GameWon", 5, 5});
          Service<ICollectionMessagesController>().AllocateCollectionMessages();
          WaitFor("SpinnersView");
          Advance(1s);
          Tap("SpinButton");
        },
        hundredths, 20s);
  }
};

TEST_P(SpinnerKillTest, AKilledSpinIsPaidAndUsedUpTogetherOrNeither) {
  OpenAsVeteran(10);
  ASSERT_TRUE(WaitForBadge());
  const int before = Wealth();
  Close();

  // The first seed kills in the very frame of the payment; the others at a moment of the spin.
  const std::optional<int> moment = Moment(900);
  SCOPED_TRACE(Describe(moment, "the tap"));
  ASSERT_TRUE(SpinAndGetKilled(moment)) << "the game ended before it was killed";

  Open();
  WaitForMenu();
  ASSERT_TRUE(RunUntil([this] { return WalletDisagreement().empty(); }, kAgreementLimit))
      << WalletDisagreement();
  ASSERT_TRUE(WaitForBadge());
  Advance(2s);
  const bool paid = Wealth() > before;
  if (!paid) EXPECT_EQ(Wealth(), before);
  EXPECT_EQ(StoredState().ClaimedStep, paid ? 0 : 1);
  if (!moment) EXPECT_TRUE(paid);
  EXPECT_THAT(UnexpectedErrors(log.Errors()), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, SpinnerKillTest, testing::Range(1, 5));

}  // namespace
}  // namespace tessary
