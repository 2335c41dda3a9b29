/*
 * Checks how long cached entries live, in memory and in the file store behind the cache. The tests
 * set the time by hand, write through one cache and then read through the cache itself, through a
 * second cache that stands for a restart, or straight from the store. Comparing these views shows
 * when an expired entry leaves the live map and when it leaves the file.
 */
#include "framework/quenby/cache/persisted_cache.h"

#include "foundation/storage/file_persistence.h"
#include "platform/core/support/loop_test.h"
#include "platform/core/support/temp_directory.h"

namespace tessary::quenby {
namespace {

// Time stands still until a test changes Now, and timers are ignored. Expiry can therefore show
// only through a cache that compares times when it is used.
class SetClock final : public ITimeSystem {
 public:
  DateTimeOffset UTCTime() const override { return Now; }
  DateTime LocalTime() const override { return Now.LocalDateTime(); }
  TimeSpan TimeOffset() const override { return {}; }
  void SetTimeOffset(TimeSpan) override {}
  void ScheduleTimer(const Owner&, std::string, TimeSpan, bool, std::function<void()>) override {}
  void RemoveTimer(const Owner&, std::string_view) override {}

  DateTimeOffset Now = DateTime::Utc(2025, 3, 1, 8, 0, 0);
};

class PersistedCacheTest : public LoopTest {
 protected:
  using Cache = PersistedCache<std::int64_t, std::string>;

  std::unique_ptr<IPersistence> Store() { return PersistenceFactory::Create(files.Path()); }
  // Opens the folder anew and reads the raw entries without asking a cache, so expired ones are
  // included.
  std::map<std::int64_t, std::string> Stored() {
    std::map<std::int64_t, std::string> values;
    for (const auto& [key, entry] :
         Store()->Get<std::map<std::int64_t, PersistedCacheEntry<std::string>>>("players", {}))
      values.emplace(key, entry.Value);
    return values;
  }

  TempDirectory files;
  SetClock clock;
};

TEST_F(PersistedCacheTest, AnEntryLastsToTheMillisecondAndAnExpiredReadLeavesTheStore) {
  const auto store = Store();
  Cache cache(clock, 24h, store.get(), "players");
  cache.Set(1, "ann");
  // An entry aged exactly 24 h is still served, and one millisecond more ends it.
  clock.Now = clock.Now + TimeSpan(24h);
  EXPECT_EQ(cache.Get(1), "ann");
  clock.Now = clock.Now + TimeSpan::FromMilliseconds(1);
  EXPECT_EQ(cache.Get(1), std::nullopt);
  EXPECT_TRUE(cache.Cache().empty());
  EXPECT_EQ(Stored().size(), 1u) << "only a write drops it from the store";

  // Even an empty batch counts as a write, and the expired entry is dropped with it.
  cache.AddAll(std::vector<std::pair<std::int64_t, std::string>>{});
  EXPECT_TRUE(Stored().empty());
}

TEST_F(PersistedCacheTest, ARestartServesEntriesUntilTheirOwnExpiryAndTheLaterPairWins) {
  {
    const auto store = Store();
    Cache cache(clock, 24h, store.get(), "players");
    cache.AddAll(
        std::vector<std::pair<std::int64_t, std::string>>{{1, "ann"}, {2, "bea"}, {1, "Ann"}});
  }
  clock.Now = clock.Now + TimeSpan(23h);
  const auto store = Store();
  Cache restarted(clock, 24h, store.get(), "players");
  EXPECT_EQ(restarted.Get(1), "Ann");
  restarted.Set(3, "cat");
  // Entries 1 and 2 are now 24.5 h old, because the restart did not renew them, while entry 3 is
  // only 1.5 h old.
  clock.Now = clock.Now + TimeSpan(90min);
  EXPECT_EQ(restarted.ToDictionary(), (std::map<std::int64_t, std::string>{{3, "cat"}}));
  EXPECT_EQ(restarted.Cache().size(), 3u) << "listing leaves the live map alone";

  // Without a store the cache keeps its entries in memory only. It uses the same name, yet the
  // stored count stays at 3.
  Cache memoryOnly(clock, 1h, nullptr, "players");
  memoryOnly.Set(9, "eve");
  EXPECT_EQ(memoryOnly.Get(9), "eve");
  EXPECT_EQ(Stored().size(), 3u);
}

}  // namespace
}  // namespace tessary::quenby
