/*
 * Checks seeded shuffling, range limits and the text form of new ids. Fixed seeds make the random
 * results repeatable.
 */
#include "platform/core/random/random.h"

#include <gmock/gmock.h>

#include "platform/core/random/guid.h"

namespace tessary {
namespace {

TEST(RandomTest, ASeedFixesTheSharedSequence) {
  const auto shuffled = [](uint64_t seed) {
    Random source(seed);
    // Random::Shared() draws from source while this object lives, so source has to be declared
    // first.
    const SharedRandomOverride shared(source);
    std::vector cards{1, 2, 3, 4, 5, 6, 7, 8, 9};
    Random::Shared().Shuffle(cards);
    return cards;
  };
  EXPECT_EQ(shuffled(1), shuffled(1));
  EXPECT_NE(shuffled(1), shuffled(2));
  EXPECT_THAT(shuffled(1), testing::UnorderedElementsAreArray(shuffled(2)));
}

TEST(RandomTest, WholeRangesLeaveOutTheirUpperEnd) {
  Random random(3);
  std::set<int> seen;
  // 200 draws from three values show both -1 and 1, and never the upper bound 2.
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
  // An empty range gives its lower bound, but an index into nothing throws.
  EXPECT_EQ(random.Range(4, 4), 4);
  EXPECT_THROW(random.Index(0), std::out_of_range);
}

TEST(GuidTest, NewIdsDifferAndReadBack) {
  const Guid id = Guid::NewGuid();
  EXPECT_NE(id, Guid::NewGuid());
  // The fixed 4 and the [89ab] digit mark a random, version 4 id.
  EXPECT_THAT(
      id.ToString(),
      testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  EXPECT_EQ(Guid::TryParse(id.ToString()), id);
  EXPECT_FALSE(Guid::TryParse("not an id"));
}

}  // namespace
}  // namespace tessary
