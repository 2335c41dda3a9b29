/*
 * Tests of the extra properties that handlers add to player records, and of the pictures that
 * avatar ids stand for. The player tests give an augmentor some user ids and a task of their
 * records, then read the values from the half of the answer that is there at once and from the
 * task that follows. Counting handlers show when a request really reached them. The avatar test
 * reads a provider from JSON and looks ids up in its groups.
 */
#include "framework/quenby/players/avatar_provider.h"
#include "framework/quenby/players/player_augmentor.h"
#include "platform/core/async/promise.h"
#include "platform/core/support/loop_test.h"
#include "platform/engine/support/world_test.h"

namespace tessary::quenby {
namespace {

using testing::ElementsAre;

// Gives each record its id as text, at once or when the test says.
class CountingHandler final : public IPlayerPropertyHandler {
 public:
  // With later unset the values are final at once. With it set, each record first gets "soon", and
  // the final values wait for Pending.
  CountingHandler(std::string name, bool alwaysRefresh, bool later = false)
      : _name(std::move(name)), _alwaysRefresh(alwaysRefresh), _later(later) {}

  bool ShouldAlwaysRefresh() const override { return _alwaysRefresh; }
  const std::string& Name() const override { return _name; }
  // Values belong to records by position, so there must be one for each record: "photo" with ids 1
  // and 2 gives "photo1" and "photo2".
  CachedResultValue<PropertyValues> LoadProperty(const std::vector<vantor::CorePlayerData>& players,
                                                 FetchPolicy) override {
    ++Calls;
    PropertyValues values;
    for (const auto& player : players) values.emplace_back(_name + std::to_string(player.UserId));
    if (!_later) return CachedResultValue(values);
    // Each call makes a new promise, so a test has to resolve Pending after the call it means to
    // answer.
    Pending = Promise<PropertyValues>();
    return {PropertyValues(players.size(), std::any(std::string("soon"))), Pending};
  }

  int Calls = 0;
  Promise<PropertyValues> Pending;

 private:
  std::string _name;
  bool _alwaysRefresh, _later;
};

vantor::CorePlayerData Record(std::int64_t id) {
  vantor::CorePlayerData record;
  record.UserId = id;
  return record;
}

// The task is already done, so an answer built on it can be complete when GetProperties returns.
Task<std::vector<vantor::CorePlayerData>> Records(std::vector<std::int64_t> ids) {
  std::vector<vantor::CorePlayerData> records;
  for (const std::int64_t id : ids) records.push_back(Record(id));
  return Task<std::vector<vantor::CorePlayerData>>::Resolved(records);
}

// Gives "-" for a user who is in the answer without this property. A user who is not in the answer
// at all makes at throw.
std::string Text(const PropertiesByUser& properties, std::int64_t id, const std::string& name) {
  const auto& values = *properties.at(id);
  const auto found = values.find(name);
  return found == values.end() ? "-" : std::any_cast<std::string>(found->second);
}

using PlayersTest = LoopTest;

// The calls of photo go 1 for users 1 and 2, still 1 for the same two again, 2 once user 3 is new,
// and 2 after the empty batch.
TEST_F(PlayersTest, AHandlerRunsOnlyForABatchWithAUserItHasNoFinalValueFor) {
  PlayerAugmentor augmentor;
  auto photo = std::make_shared<CountingHandler>("photo", false);
  auto blocked = std::make_shared<CountingHandler>("blocked", true);
  auto stats = std::make_shared<CountingHandler>("stats", false);
  augmentor.RegisterPlayerPropertyHandler(PlayerPropertyType::Default, photo);
  augmentor.RegisterPlayerPropertyHandler(PlayerPropertyType::Default, blocked);
  augmentor.RegisterPlayerPropertyHandler(PlayerPropertyType::OnDemand, stats);
  // A second handler of a name is ignored, but makes the name a default one.
  augmentor.RegisterPlayerPropertyHandler(PlayerPropertyType::Default,
                                          std::make_shared<CountingHandler>("stats", true));

  const auto first =
      augmentor.GetProperties({1, 2}, Records({1, 2}), FetchPolicy::FetchAlways, {"unknown"});
  EXPECT_EQ(Text(*first.CachedResult, 2, "photo"), "photo2") << "everything was at hand";
  // The request does not name stats; it is here because the second registration made it a default.
  // The value still comes from the first handler, as its count shows below.
  EXPECT_EQ(Text(*first.CachedResult, 1, "stats"), "stats1");
  // A name without a handler is left out of the answer and is no error.
  EXPECT_EQ(first.CachedResult->at(1)->count("unknown"), 0u);

  augmentor.GetProperties({1, 2}, Records({1, 2}), FetchPolicy::FetchAlways);
  EXPECT_EQ(photo->Calls, 1);
  EXPECT_EQ(stats->Calls, 1);
  EXPECT_EQ(blocked->Calls, 2);
  const auto withNew = augmentor.GetProperties({1, 3}, Records({1, 3}), FetchPolicy::FetchAlways);
  // User 1 already had a final value, but one new user is enough to call the handler for the
  // batch.
  EXPECT_EQ(photo->Calls, 2);
  EXPECT_EQ(Text(withNew.Result.Result(), 3, "photo"), "photo3");

  // An empty batch asks only the handlers that always refresh.
  const auto empty = augmentor.GetProperties({}, Records({}), FetchPolicy::FetchAlways);
  EXPECT_TRUE(empty.Result.Result().empty());
  EXPECT_EQ(photo->Calls, 2);
  EXPECT_EQ(blocked->Calls, 4);

  // What a cache-only answer placed is shown, yet the next fetching request still asks.
  augmentor.GetProperties({4}, Records({4}), FetchPolicy::CacheOnly);
  // From 2, the cache-only request makes it 3 and this one makes it 4, so a cache-only answer is
  // not taken as final.
  augmentor.GetProperties({4}, Records({4}), FetchPolicy::FetchOnCacheMiss);
  EXPECT_EQ(photo->Calls, 4);
}

TEST_F(PlayersTest, ValuesPlacedAtOnceReachTheAnswerAndFinalOnesFollow) {
  PlayerAugmentor augmentor;
  auto photo = std::make_shared<CountingHandler>("photo", false, true);
  augmentor.RegisterPlayerPropertyHandler(PlayerPropertyType::Default, photo);
  Promise<std::vector<vantor::CorePlayerData>> records;
  const auto answer = augmentor.GetProperties({5, 6}, records, FetchPolicy::FetchAlways);
  // The records have not come yet: the user has an entry, but no value in it.
  EXPECT_EQ(Text(*answer.CachedResult, 5, "photo"), "-");

  // Two users were asked for and one record comes. User 6 stays in the answer without a value.
  records.Resolve(std::vector<vantor::CorePlayerData>{Record(5)});
  // Reads the same cached half as before, so values are written into it after it was handed out.
  EXPECT_EQ(Text(*answer.CachedResult, 5, "photo"), "soon");
  EXPECT_FALSE(answer.Result.IsDone());
  // One value for the one record that reached the handler.
  photo->Pending.Resolve(PropertyValues{std::string("final5")});
  EXPECT_EQ(Text(answer.Result.Result(), 5, "photo"), "final5");
  EXPECT_EQ(Text(answer.Result.Result(), 6, "photo"), "-");

  Promise<std::vector<vantor::CorePlayerData>> failing;
  const auto failed = augmentor.GetProperties({7}, failing, FetchPolicy::FetchAlways);
  // Without records there is nothing to give properties to, so their failure becomes that of the
  // answer.
  failing.Reject(std::runtime_error("no answer"));
  EXPECT_TRUE(failed.Result.Failed());
}

using AvatarsTest = WorldTest;

TEST_F(AvatarsTest, GroupedAvatarsOfferTheirPicturesAndFallBackToTheDefault) {
  GroupedAvatarProvider avatars;
  ReadJson(ParseJson(R"({"DefaultAvatar": "emoji:🦊", "Avatars": [
                          {"GroupName": "Short", "FirstId": 10, "LastId": 10,
                           "Sprites": ["emoji:🐼", "", "emoji:🐯"]},
                          {"GroupName": "Animals", "FirstId": 10, "LastId": 12,
                           "Sprites": ["emoji:🐨", "", "emoji:🐸"]}]})"),
           avatars);
  // The default comes first as 0, then each group's filled slots, counted from FirstId. Slot 1 is
  // empty in both groups, so 11 is missing. The short group still offers 12, since the list goes
  // by its pictures and not by LastId.
  EXPECT_THAT(avatars.GetAvailableAvatarIds(), ElementsAre(0, 10, 12, 10, 12));
  EXPECT_EQ(avatars.GetAvatar(0), Sprite::Parse("emoji:🦊"));
  // Both groups cover 10, and the earlier one wins.
  EXPECT_EQ(avatars.GetAvatar(10), Sprite::Parse("emoji:🐼"));
  EXPECT_EQ(avatars.GetAvatar(12), Sprite::Parse("emoji:🐸")) << "past the first group's last id";
  // A group covers 11, so the default does not step in; 99 below is in no group and gets it.
  EXPECT_FALSE(avatars.GetAvatar(11)) << "an empty slot";
  EXPECT_EQ(avatars.GetAvatar(99), Sprite::Parse("emoji:🦊"));
}

}  // namespace
}  // namespace tessary::quenby
