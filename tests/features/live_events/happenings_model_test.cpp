// The happenings client over the local server: it hands on its table only after a settings update
// that came after it, the listing and a rooms refresh; and it wakes at each phase boundary.
#include "features/live_events/happenings/happenings_model.h"
#include "backend/services/happenings/happenings_methods.h"
#include "backend/services/settings/common_methods.h"
#include "backend/services/support/backend_rig.h"
#include "features/live_events/happenings/event_backend.h"
#include "platform/core/support/loop_test.h"

namespace tessary {
namespace {

using testing::ElementsAre;
using vantor::HappeningBaseType;

// A game event of type "Wheel" for an hour in every two from half past 12, a daily cross-promotion
// of the same type text, and two that this version never shows.
constexpr std::string_view kHappenings = R"([
  {"happeningId": 41, "baseType": "gameEvent", "type": "Wheel", "startTimeUtcEpochMs": 45000000,
   "msDuration": 3600000, "periodMs": 7200000,
   "customJson": "{\"MinVersion\": \"1.0\", \"MaxVersion\": \"9.0\"}"},
  {"happeningId": 42, "baseType": "crossPromo", "type": "Wheel", "startTimeUtcEpochMs": 36000000,
   "msDuration": 7200000, "periodMs": 86400000, "customJson": "{\"MinVersion\": \"1.0\", \"MaxVersion\": \"9.0\"}"},
  {"happeningId": 43, "baseType": "gameEvent", "type": "Wheel", "startTimeUtcEpochMs": 36000000,
   "msDuration": 7200000, "customJson": "{\"MinVersion\": \"2.0\", \"MaxVersion\": \"9.0\"}"},
  {"happeningId": 44, "baseType": "gameEvent", "type": "Wheel", "startTimeUtcEpochMs": 36000000,
   "msDuration": 7200000, "customJson": "{\"MinVersion\": \"one\", \"MaxVersion\": \"9.0\"}"}
])";

class HappeningsModelTest : public LoopTest {
 protected:
  HappeningsModelTest() {
    rig.Config.AdditionalMethods = {vantor::ModuleOf<vantor::HappeningsMethods>()};
    rig.Server().With(
        [](server::Api& api) { api.Content().Patch("happenings.json", ParseJson(kHappenings)); });
    rig.StartLoggedIn();
  }

  vantor::CommonMethods& Common() { return rig.Module<vantor::CommonMethods>(); }
  std::unique_ptr<HappeningsModel> MakeModel() {
    return std::make_unique<HappeningsModel>(Common(), rig.Module<vantor::HappeningsMethods>(),
                                             rig.Client());
  }

  BackendRig rig;
};

TEST_F(HappeningsModelTest, TheTableComesAfterAFreshSettingsUpdateAndHoldsEveryBaseType) {
  const auto model = MakeModel();
  std::vector<HappeningsByType> gameEvents, crossPromotions;
  model->OnGameEventsAdded.Subscribe(
      owner, [&](const HappeningsByType& events) { gameEvents.push_back(events); });
  model->OnCrossPromotionsAdded.Subscribe(
      owner, [&](const HappeningsByType& events) { crossPromotions.push_back(events); });
  // The settings stored before the model came count for nothing.
  RunUntil([] { return false; }, 5s);
  EXPECT_TRUE(gameEvents.empty());

  Await(Common().RequestGetSettings());
  ASSERT_EQ(gameEvents.size(), 1u);
  ASSERT_EQ(crossPromotions.size(), 1u);
  std::vector<std::string> ids;
  for (const auto& happening : gameEvents[0].at("Wheel")) ids.push_back(happening.Id);
  ASSERT_GE(ids.size(), 2u);
  // Runs of 41 only, neither 43 nor 44, in their order.
  for (const std::string& id : ids) EXPECT_TRUE(id.starts_with("0000000041-")) << id;
  EXPECT_TRUE(std::ranges::is_sorted(ids));
  EXPECT_FALSE(crossPromotions[0].at("Wheel").empty());
  EXPECT_EQ(model->ScheduledHappeningsTable().size(), 4u);
  EXPECT_TRUE(model->ScheduledHappeningsTable().at(HappeningBaseType::Message).empty());
  EXPECT_TRUE(EventBackend::Instance());

  // Another update tells nobody again.
  Await(Common().RequestGetSettings());
  EXPECT_EQ(gameEvents.size(), 1u);
}

TEST_F(HappeningsModelTest, TheControllerWakesAtEachBoundaryAndANewTableEndsTheOldWait) {
  const auto model = MakeModel();
  HappeningsController controller(*model);
  int refreshes = 0;
  model->OnGameEventsRefreshed.Subscribe(owner, [&] { ++refreshes; });
  Await(Common().RequestGetSettings());
  ASSERT_FALSE(model->ScheduledHappeningsTable().empty());

  const TimeSpan next =
      HappeningsController::GetNextTimeSpanInTime(model->ScheduledHappeningsTable());
  ASSERT_GT(next, TimeSpan::Zero());
  ASSERT_LE(next, TimeSpan::FromHours(1));
  RunUntil([] { return false; }, Seconds(next.TotalSeconds() - 2));
  EXPECT_EQ(refreshes, 0);
  RunUntil([&] { return refreshes == 1; }, 5s);
  EXPECT_EQ(refreshes, 1);

  // A table handed on again starts one wait, which replaces the running one.
  controller.EventAdded(model->ScheduledHappeningsTable());
  controller.EventAdded(model->ScheduledHappeningsTable());
  const TimeSpan after =
      HappeningsController::GetNextTimeSpanInTime(model->ScheduledHappeningsTable());
  RunUntil([] { return false; }, Seconds(after.TotalSeconds() + 2));
  EXPECT_EQ(refreshes, 2);
  controller.Dispose();
  const TimeSpan last =
      HappeningsController::GetNextTimeSpanInTime(model->ScheduledHappeningsTable());
  RunUntil([] { return false; }, Seconds(last.TotalSeconds() + 2));
  EXPECT_EQ(refreshes, 2);
}

TEST_F(HappeningsModelTest, AResetLeavesTheGameEventsRoomsAndForgetsEveryHappening) {
  const auto model = MakeModel();
  Await(Common().RequestGetSettings());
  const std::string id =
      model->ScheduledHappeningsTable().at(HappeningBaseType::GameEvent).at("Wheel").front().Id;
  const EventRoomPtr room = Await(EventBackend::Instance()->JoinEventAsync(id));
  ASSERT_TRUE(room);
  EXPECT_EQ(room->GetRoomId(), id);
  bool refreshed = false;
  rig.Client().Multiplayer().Refresh([&](const auto&) { refreshed = true; });
  ASSERT_TRUE(RunUntil([&] { return refreshed; }));
  // A room of the last refresh is answered at once, without the join's callback.
  bool called = false;
  const EventRoomPtr known =
      Await(EventBackend::Instance()->JoinEventAsync(id, [&](EventRoomPtr) { called = true; }));
  ASSERT_TRUE(known);
  EXPECT_EQ(known->GetRoomId(), id);
  EXPECT_FALSE(called);

  model->ResetHappenings();
  EXPECT_TRUE(model->ScheduledHappeningsTable().empty());
  ASSERT_TRUE(RunUntil([&] { return !EventBackend::Instance()->GetRoom(id); }));
}

}  // namespace
}  // namespace tessary
