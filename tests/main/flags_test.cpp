/*
 * Checks that ParseFlags gives a Flags value for good words and a non-zero int for a bad window
 * size; std::get throws on the other alternative, so a wrong outcome fails the test.
 */
#include "main/flags.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessary {
namespace {

std::variant<Flags, int> Parse(std::vector<const char*> words) {
  words.insert(words.begin(), "tessary");
  return ParseFlags(static_cast<int>(words.size()), words.data());
}

TEST(FlagsTest, ReadsWhatIsGivenAndLeavesTheRestEmpty) {
  const Flags flags = std::get<Flags>(
      Parse({"--data-dir", "my saves", "--window", "600x800", "--seed", "0", "--headless"}));
  EXPECT_EQ(flags.DataDir, "my saves");
  EXPECT_EQ(flags.Window, IVec2(600, 800));
  EXPECT_EQ(flags.Seed, 0u);
  EXPECT_TRUE(flags.Headless);
  EXPECT_FALSE(flags.Agent);
  EXPECT_FALSE(std::get<Flags>(Parse({})).Seed);
}

TEST(FlagsTest, RefusesAWindowSizeThatIsNone) {
  // In turn: no height, an empty height, a zero width, a third number, a huge height.
  for (const char* size : {"600", "600x", "0x800", "600x800x1", "600x99999"}) {
    EXPECT_NE(std::get<int>(Parse({"--window", size})), 0) << size;
  }
}

}  // namespace
}  // namespace tessary
