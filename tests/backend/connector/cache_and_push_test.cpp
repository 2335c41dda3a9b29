/*
 * Checks how stored answers and push messages save or cause requests. Records go through a cache
 * into a store that outlasts a restart, and an answer that only confirms a cache key is replaced
 * by the stored copy. Pushes enter through the receiver the messaging client would call, are
 * filtered by id and path, and reach handlers that ask again with the cached key. Time moves only
 * when a test advances the loop, so the counts are taken after an advance.
 */
#include "backend/connector/push/request_observable_handler.h"
#include "backend/connector/records/chat_records.h"
#include "backend/connector/records/clan_records.h"
#include "backend/connector/records/multiplayer_records.h"
#include "backend/connector/support/connector_fixture.h"
#include "foundation/motor/motor_events_provider.h"

namespace tessary::orbell {
namespace {

using ChatRequests::RequestGetChatThread;

class CacheAndPushTest : public ConnectorTest {
 protected:
  // The path is pasted into the JSON payload unescaped, so it must hold no quotes or backslashes.
  void Push(std::optional<std::string> id, const std::string& path) {
    MessagingClientPushReceiver(push).OnMessagingMessage(
        {{"orbell.type", "orbell.client.push"},
         {"orbell.client.push.type", "NOTIFY_OBSERVABLE"},
         {"orbell.client.push.payload", R"({"observablePath":")" + path + "\"}"}},
        id);
  }

  ClientPushHandler push;
};

TEST_F(CacheAndPushTest, AConfirmedCopySurvivesARestart) {
  // Each call restarts and builds a new cache, so a copy it finds can only come from the store.
  const auto fetch = [&](std::string answer) {
    Restart();
    LogIn();
    On("chatthread/getChatThread", Answer(std::move(answer)));
    OrbellCache cache(*store);
    RequestGetChatThread request{.ChatThreadId = 42};
    // On the first call there is no entry yet, and copying keys from nothing must still hand back
    // the same request.
    EXPECT_EQ(&request.CopyCacheKeys(cache.GetCacheEntry<CacheableChatThread>("chatThread_42")),
              &request);
    return cache.DoCache(Await(executor->Send(request))).value();
  };
  fetch(R"({"status":"OK","chatThreadId":42,"cacheKey":"k1","type":"fresh"})");
  // The BUSY answer is returned as it came but not stored. The next answer, a bare confirmation,
  // therefore still yields "fresh" and not "other".
  EXPECT_EQ(fetch(R"({"status":"BUSY","chatThreadId":42,"type":"other"})").Type, "other");
  EXPECT_EQ(fetch(R"({"status":"CACHE_OK","chatThreadId":42})").Type, "fresh");
  // No key at first, then k1 twice: the BUSY answer in between did not cost the entry its key.
  EXPECT_EQ(Sent("cacheKey"), R"(null "k1" "k1")");
  EXPECT_THAT(store->Keys(), testing::ElementsAre("cache_CacheableChatThread_chatThread_42"));
}

TEST_F(CacheAndPushTest, NestedRoomsAreCachedByThemselves) {
  OrbellCache cache(*store);
  cache.DoCache(FromJsonText<MultiplayerRefreshResponse>(R"({"rooms":{"id":"a","type":"duel"}})"));
  // Room "a" was stored under its own id from the rooms field and is found again through an
  // invite. Room "gone" is confirmed without ever having been stored, so it drops out and one room
  // is left.
  const auto confirmed = cache.DoCache(FromJsonText<MultiplayerRefreshResponse>(
      R"({"rooms":{"id":"gone","status":"CACHE_OK"},"sentInvites":{"room":{"id":"a","status":"CACHE_OK"}}})"));
  ASSERT_EQ(confirmed->GetAllRooms().size(), 1);
  EXPECT_EQ(confirmed->GetAllRooms()[0].Type, "duel");
  cache.Clear();
  EXPECT_FALSE(cache.GetCacheEntry<MultiplayerRoom>("a"));
}

TEST_F(CacheAndPushTest, AServerTextCannotLeadOutOfTheStore) {
  // With this directory in place, a key used raw would make the path cache_ClanResult_x/../escaped
  // resolve to "escaped" inside the store's directory, which the last check looks for.
  std::filesystem::create_directories(directory / "cache_ClanResult_x");
  ClanResult result;
  result.CacheKey = "x/../escaped";
  EXPECT_TRUE(OrbellCache(*store).DoCache(result));
  EXPECT_FALSE(std::filesystem::exists(directory / "escaped"));
}

// Keeps only the type. The "!" added on reading proves that a value came back through Deserialize
// and not from an object held in memory.
struct RoomAsItsType : ICacheSerializerV2<std::string, MultiplayerRoom> {
  std::string Serialize(const MultiplayerRoom& room, OrbellCache&) override { return room.Type; }
  std::optional<MultiplayerRoom> Deserialize(const std::string& type, OrbellCache&) override {
    return MultiplayerRoom{.Type = type + "!"};
  }
};

TEST_F(CacheAndPushTest, ASerializerDecidesTheStoredForm) {
  OrbellCache cache(*store);
  cache.RegisterCacheSerializerV2(std::make_shared<RoomAsItsType>());
  cache.PutCacheEntry(MultiplayerRoom{.Id = "a", .Type = "duel"});
  EXPECT_EQ(cache.GetCacheEntry<MultiplayerRoom>("a")->Type, "duel!");
  // A second cache on the same store lacks the serializer, and a bare type is no room to it, so it
  // reports no entry instead of failing.
  EXPECT_FALSE(OrbellCache(*store).GetCacheEntry<MultiplayerRoom>("a"));
}

TEST_F(CacheAndPushTest, APushCausesOneRequestAndOnlyNewsReachesTheReceiver) {
  LogIn();
  OrbellCache cache(*store);
  int received = 0;
  CachedRequestObservableHandler<RequestGetChatThread> handler(
      *executor, cache, push, ChatThreadObservablePath(),
      [](const ObservablePath& path) {
        // The third part of the path is the thread: chats/chatThread/42 gives 42.
        return RequestGetChatThread{.ChatThreadId = std::stol(path.Path.at(2))};
      },
      [&](const auto&, const auto&) { ++received; },
      [&](const ObservablePath& path) {
        return cache.GetCacheEntry<CacheableChatThread>("chatThread_" + path.Path.at(2));
      });

  On("chatthread/getChatThread", Answer(R"({"chatThreadId":42,"cacheKey":"k1"})"));
  Push("m1", "chats/chatThread/42");
  // Dropped because m1 was seen already. The next push has a new id, but "chatsx" only shares its
  // first letters with the observed path, as parts are compared whole.
  Push("m1", "chats/chatThread/42");
  Push("m2", "chatsx/chatThread/1");
  handler.Notify();  // the bare prefix names no thread
  loop.Advance(1s);
  On("chatthread/getChatThread", Answer(R"({"chatThreadId":42,"status":"CACHE_OK"})"));
  // Two pushes without an id, one right after the other, still end in a single request. It carries
  // k1 from the cache, and since the answer merely confirms the copy, the receiver is not called a
  // second time.
  Push(std::nullopt, "chats/chatThread/42");
  Push(std::nullopt, "chats/chatThread/42");
  loop.Advance(1s);
  EXPECT_EQ(Sent("cacheKey"), R"(null "k1")");
  EXPECT_EQ(received, 1);
}

TEST_F(CacheAndPushTest, OnlyTheLastHundredIdsAreRemembered) {
  // Asking about an id also records it. The ids 0 to 100 are 101 in number, so recording 100
  // pushes out 0. Id 1 has to be asked about before 0, since recording 0 anew would push out 1.
  for (int id = 0; id <= 100; ++id) EXPECT_FALSE(push.IsDuplicate(std::to_string(id), ""));
  EXPECT_TRUE(push.IsDuplicate("1", ""));
  EXPECT_FALSE(push.IsDuplicate("0", ""));
}

TEST_F(CacheAndPushTest, PausingHoldsTheIntervalAndStoppingHoldsPushesToo) {
  MotorEventsProvider frames;
  ObservableHandler handler(push, ObservablePath::Of("multiplayer"), 10s, &frames);
  int notified = 0;
  handler.OnNotifyListeners.Subscribe(owner, [&] { ++notified; });
  const auto after = [&](Seconds time) {
    loop.Advance(time);
    return notified;
  };
  EXPECT_EQ(after(9s), 0);
  // Nine and two seconds make eleven, just past the ten-second interval.
  EXPECT_EQ(after(2s), 1);
  handler.Pause();
  Push("1", "multiplayer/room/7");
  // Thirty seconds would hold three intervals, but while paused only the push counts: one notice,
  // not four.
  EXPECT_EQ(after(30s), 2);
  handler.Unpause();
  // The interval that ran out during the pause is made up for at once, and with one notice only.
  EXPECT_EQ(after(0s), 3);
  handler.Stop();
  Push("2", "multiplayer");
  EXPECT_EQ(after(30s), 3);
  // Started again first, so that the silence that follows is due to Dispose and not to the earlier
  // Stop.
  handler.Start();
  handler.Dispose();
  Push("3", "multiplayer");
  EXPECT_EQ(after(30s), 3);
}

}  // namespace
}  // namespace tessary::orbell
