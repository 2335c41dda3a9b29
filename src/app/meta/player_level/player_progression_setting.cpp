/*
 * Answers questions about the level ladder by walking the chapters in order on each call; no flat
 * list or count is kept. Level indexes start at 0 and run on through the chapters, so the walks
 * subtract each chapter's size until the index falls inside one. Two readings of an index exist
 * side by side: GetLevel finds the chapter that holds the entry, while GetChapterIndexForLevel
 * finds the one whose entry led up to it. GetLevel and GetChapter return references into the
 * settings, not copies.
 */
#include "app/meta/player_level/player_progression_setting.h"

#include <fmt/format.h>

#include <stdexcept>

namespace tessary {
namespace {

std::invalid_argument OutOfRange(std::string_view what, std::size_t count) {
  return std::invalid_argument(fmt::format("{} has to be between 0 and {}", what, count));
}

}  // namespace

void ProgressionLevel::Describe(Fields& f) {
  f("RequiredExperience", RequiredExperience)("Rewards", Rewards)("SuitcaseType", SuitcaseType);
}

void ProgressionChapter::Describe(Fields& f) {
  f("LocalisedName", LocalisedName)("BannerId", BannerId)("BackgroundId", BackgroundId);
  f("Levels", Levels);
}

void PlayerProgressionData::Describe(Fields& f) {
  f("Enabled", Enabled)("Chapters", Chapters);
  f("CompletedGameExperienceWin", CompletedGameExperienceWin);
  f("CompletedGameExperienceLose", CompletedGameExperienceLose);
}

using Setting = PlayerProgressionApplicationSetting;

std::vector<ProgressionLevel> Setting::AllLevels() const {
  std::vector<ProgressionLevel> levels;
  for (const ProgressionChapter& chapter : Settings().Chapters)
    levels.insert(levels.end(), chapter.Levels.begin(), chapter.Levels.end());
  return levels;
}

int Setting::EntryCount() const {
  std::size_t count = 0;
  for (const ProgressionChapter& chapter : Settings().Chapters) count += chapter.Levels.size();
  return static_cast<int>(count);
}

std::int64_t Setting::GetExperienceForLevel(std::int64_t levelIndex) const {
  if (levelIndex < 0) throw std::invalid_argument("Level cannot be less than 0");
  // With chapters of 3 and 5 entries, index 7 is the last that has an entry; 8 and above give 0
  // instead of reaching GetLevel, which would throw.
  return levelIndex < EntryCount() ? GetLevel(levelIndex).RequiredExperience : 0;
}

const ProgressionLevel& Setting::GetLevel(std::int64_t levelIndex) const {
  for (const ProgressionChapter& chapter : Settings().Chapters) {
    // The test for a negative index matters: a negative one would pass the size test alone and
    // read before the vector. It only sinks further with each subtraction, so it ends at the
    // throw.
    if (levelIndex >= 0 && levelIndex < std::ssize(chapter.Levels))
      return chapter.Levels[levelIndex];
    levelIndex -= std::ssize(chapter.Levels);
  }
  throw OutOfRange("Level", EntryCount());
}

const ProgressionChapter& Setting::GetChapter(int chapterIndex) const {
  const auto& chapters = Settings().Chapters;
  if (chapterIndex < 0 || chapterIndex >= std::ssize(chapters))
    throw OutOfRange("Chapter", chapters.size());
  return chapters[chapterIndex];
}

int Setting::GetChapterIndexForLevel(std::int64_t levelIndex) const {
  // The entry count itself is allowed, since the top level has an index but no entry.
  if (levelIndex < 0 || levelIndex > EntryCount()) throw OutOfRange("Level", EntryCount());
  const auto& chapters = Settings().Chapters;
  for (int index = 0; index < std::ssize(chapters); ++index) {
    levelIndex -= std::ssize(chapters[index].Levels);
    // At a border the earlier chapter wins. With chapters of 3 and 5 entries, index 3 comes down
    // to 0 and gives chapter 0, though GetLevel(3) reads from chapter 1; index 4 gives chapter 1.
    if (levelIndex <= 0) return index;
  }
  return -1;
}

const ProgressionChapter* Setting::GetChapterForLevelIndex(std::int64_t levelIndex) const {
  const int index = GetChapterIndexForLevel(levelIndex);
  return index < 0 ? nullptr : &GetChapter(index);
}

}  // namespace tessary
