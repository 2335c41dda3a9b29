// The remote setting "PlayerProgressionConfig": the ladder of player levels, in chapters. Entry i,
// counted over all chapters, belongs to level i + 1: it says what that level needs, and what
// reaching the next one pays. The top level has no entry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/shell/records/giftbox_type.h"
#include "app/shell/settings/application_setting.h"
#include "foundation/resources/key_amount_pair.h"

namespace tessary {

struct ProgressionLevel {
  std::int64_t RequiredExperience = 0;
  std::vector<KeyAmountPair> Rewards;
  GiftboxType SuitcaseType = GiftboxType::Common;

  void Describe(Fields& f);
};

struct ProgressionChapter {
  std::string LocalisedName;
  std::string BannerId;
  std::string BackgroundId;
  std::vector<ProgressionLevel> Levels;

  void Describe(Fields& f);
};

struct PlayerProgressionData {
  bool Enabled = true;
  std::vector<ProgressionChapter> Chapters;
  int CompletedGameExperienceWin = 10;
  int CompletedGameExperienceLose = 5;

  void Describe(Fields& f);
};

// An index outside the ladder throws std::invalid_argument.
class PlayerProgressionApplicationSetting final : public ApplicationSetting<PlayerProgressionData> {
 public:
  explicit PlayerProgressionApplicationSetting(vantor::ICommonMethods& commonMethods)
      : ApplicationSetting(commonMethods, "PlayerProgressionConfig") {}

  std::vector<ProgressionLevel> AllLevels() const;
  int GetMaxPossibleLevel() const { return EntryCount() + 1; }
  // 0 from the top level on.
  std::int64_t GetExperienceForLevel(std::int64_t levelIndex) const;
  const ProgressionLevel& GetLevel(std::int64_t levelIndex) const;

  const ProgressionChapter& GetChapter(int chapterIndex) const;
  // The chapter whose entry paid for reaching this level. -1 and null when there are no chapters.
  int GetChapterIndexForLevel(std::int64_t levelIndex) const;
  const ProgressionChapter* GetChapterForLevelIndex(std::int64_t levelIndex) const;

 private:
  int EntryCount() const;
};

}  // namespace tessary
