/*
 * Drives the promise cache by hand: a test asks for a list, settles the refresh this started and
 * looks at what callers and cache received. Callers that arrive during a refresh share it, and a
 * successful one lets the cache answer until the clock has moved far enough. The last test covers
 * the bridges that carry outcomes between tasks and promises.
 */
#include "foundation/promises/promise_bridges.h"
#include "foundation/promises/promise_cache_manager.h"
#include "platform/core/support/loop_test.h"
#include "platform/core/time/virtual_clock.h"

namespace tessary {
namespace {

using List = std::vector<int>;

class PromiseCacheTest : public LoopTest {
 protected:
  // Each refresh the manager starts adds a promise to the list, so its size counts the refreshes
  // and a test settles them by index.
  Task<List> Get(bool force = false) {
    return manager.Get([this] { return refreshes.emplace_back(); }, [this] { return cache; },
                       [this](const List& list) { cache = list; }, force);
  }

  VirtualClock clock;
  List cache;
  std::vector<Promise<List>> refreshes;
  PromiseCacheManager<List> manager{"Events"};
};

TEST_F(PromiseCacheTest, CallersShareOneRefreshAndThenTheCacheAnswersForTheInterval) {
  const auto first = Get();
  // Even a forced call joins the refresh already under way.
  const auto second = Get(true);
  ASSERT_EQ(refreshes.size(), 1U);
  refreshes[0].Resolve(List{1, 2});
  EXPECT_EQ(first.Result(), second.Result());
  EXPECT_TRUE(log.Contains("Received the result and cached 2 entries"));

  // At 9 seconds the cache still answers; at 10 a new refresh starts, seen as a pending result.
  clock.Jump(9s);
  EXPECT_EQ(Get().Result(), (List{1, 2}));
  clock.Jump(1s);
  EXPECT_TRUE(Get().IsPending());
}

TEST_F(PromiseCacheTest, AFailedOrEmptyRefreshLeavesTheCacheAlone) {
  cache = {7};
  const auto failed = Get();
  refreshes[0].Reject(std::runtime_error("down"));
  EXPECT_THROW(failed.Result(), std::runtime_error);
  EXPECT_THAT(log.Errors(),
              testing::ElementsAre(
                  "❌ [PromiseCacheManager] Events - <color=red>Got an exception: down</color>"));

  // The caller receives the empty list as it came, but it isn't written over the cached 7, which
  // answers the next plain call.
  const auto empty = Get(true);
  refreshes[1].Resolve(List{});
  EXPECT_EQ(empty.Result(), List{});
  EXPECT_EQ(Get().Result(), List{7});
}

TEST_F(PromiseCacheTest, ADisposedRefreshStillWritesButDoesNotEndItsSuccessor) {
  Get();
  // Disposing forgets the pending refresh, so the next Get starts a second. When the first
  // resolves late it must not mark the second as finished: the forced Get then joins it and the
  // count stays at 2.
  manager.Dispose();
  Get();
  refreshes[0].Resolve(List{1});
  EXPECT_EQ(cache, List{1});
  Get(true);
  EXPECT_EQ(refreshes.size(), 2U);
}

TEST_F(PromiseCacheTest, WithoutARefreshOnlyTheCacheCanAnswer) {
  EXPECT_THROW(manager.GetWithoutCache({}).Result(), std::runtime_error);
  EXPECT_EQ(manager.Get({}, [] { return List{3}; }, {}).Result(), List{3});
  // An empty list is no valid cache, but a plain 0 is a value like any other.
  EXPECT_FALSE(manager.IsValidCache(std::optional(List{})));
  EXPECT_TRUE(manager.IsValidCache(std::optional(0)));
}

using PromiseBridgesTest = LoopTest;

TEST_F(PromiseBridgesTest, OutcomesCrossInBothDirections) {
  EXPECT_EQ(Await(ToTask(Task<int>::Resolved(7))).Value, 7);
  // A rejection crosses as a result without a value, so awaiting it doesn't throw; a cancellation,
  // below, stays a cancellation.
  EXPECT_FALSE(Await(ToTask(Task<int>::Rejected(std::runtime_error("no")))).HasValue());
  EXPECT_EQ(ToPromise(Task<int>::Resolved(7)).Result(), 7);
  EXPECT_TRUE(ToPromise(Task<>::Canceled()).IsCanceled());
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace tessary
