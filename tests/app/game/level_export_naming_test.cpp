/*
 * Checks the file name given to an exported picture: prefix, number of started levels, underscore,
 * level name and extension.
 */
#include <gtest/gtest.h>

#include "app/game/levels/level_export_system.h"
#include "app/shell/game/level_input.h"

namespace tessary {
namespace {

TEST(LevelExportNamingTest, NamesAPictureAfterItsPrefixCountAndLevel) {
  using namespace std::string_literals;
  // An empty name and an absent level both become UnknownLevel. Slashes and null characters in a
  // name turn into dashes, while dots stay. The last name needs the s suffix, as a plain literal
  // would end at its null character.
  const struct {
    std::string Prefix;
    int StartedLevels;
    std::optional<LoadedLevelData> Level;
    std::string Expected;
  } cases[] = {
      {"shots/", 3, LoadedLevelData{.Name = "start_2"}, "shots/3_start_2.png"},
      // No separator is added: the prefix begins the file's own name.
      {"shots/plain", 12, LoadedLevelData{.Name = "7x8_41"}, "shots/plain12_7x8_41.png"},
      {"", 1, LoadedLevelData{.Name = ""}, "1_UnknownLevel.png"},
      {"", 2, std::nullopt, "2_UnknownLevel.png"},
      {"out/", 4, LoadedLevelData{.Name = "../sea/sky"}, "out/4_..-sea-sky.png"},
      {"out/", 5, LoadedLevelData{.Name = "a\0b"s}, "out/5_a-b.png"},
  };
  for (const auto& [prefix, started, level, expected] : cases) {
    EXPECT_EQ(LevelExportSystem::FileName(prefix, started, level), expected) << expected;
  }
}

}  // namespace
}  // namespace tessary
