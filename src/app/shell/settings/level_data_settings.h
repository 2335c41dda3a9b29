// Which boards exist: those packaged with the game, and per language those to download.
#pragma once

#include <string>
#include <vector>

#include "app/shell/game/level_input.h"
#include "app/shell/settings/application_setting.h"

namespace tessary {

struct LevelDataApplicationSettingData {
  // In play order.
  std::vector<std::string> Levels;

  void Describe(Fields& f) { f("Levels", Levels); }
};

class LevelDataApplicationSetting final
    : public ApplicationSetting<LevelDataApplicationSettingData> {
 public:
  explicit LevelDataApplicationSetting(vantor::ICommonMethods& commonMethods)
      : ApplicationSetting(commonMethods, "LevelData") {}

  const std::vector<std::string>& GetLevels() const { return Settings().Levels; }
};

struct BucketAmount {
  BoardBucketMetaData Bucket;
  int Amount = 0;

  void Describe(Fields& f) { f("Bucket", Bucket)("Amount", Amount); }
};

struct BucketAmounts {
  std::vector<BucketAmount> Amounts;

  void Describe(Fields& f) { f("Amounts", Amounts); }
};

// The boards of one language.
struct RemoteLevelData {
  std::string Language;
  std::string Folder;
  std::string SpritesURL;
  std::string BoardsFolder = "Boards";
  std::string BoardsBySizeFolder = "Buckets";
  BucketAmounts AvailableAmountsPerBucket;
  // The default track plays these boards, then these sizes, then draws from the allowed sizes.
  std::vector<std::string> SequenceByName;
  std::vector<BoardBucketMetaData> SequenceByBucket;
  std::vector<BoardBucketMetaData> AllowedSizesDefaultTrack;
  bool LoopSequenceByBucket = false;

  int GetTotalAmountOfBoardsDefaultTrack() const;
  // The sizes that have any of these tags.
  std::vector<BoardBucketMetaData> GetBucketFromTags(const std::vector<std::string>& tags) const;
  void Describe(Fields& f);
};

struct RemoteLevelDataApplicationSettingData {
  std::string BoardFileExtension = ".json";
  std::string SpriteFileExtension = ".png";
  // How many boards are downloaded ahead: of each size, and of the named sequence.
  int PrewarmAmount = 1;
  int PrewarmAmountSequenceByName = 2;
  std::string BoardsURL;
  std::vector<RemoteLevelData> Languages;

  void Describe(Fields& f);
};

// The one setting that start-up waits for.
class RemoteLevelDataApplicationSetting final
    : public ApplicationSetting<RemoteLevelDataApplicationSettingData> {
 public:
  explicit RemoteLevelDataApplicationSetting(vantor::ICommonMethods& commonMethods)
      : ApplicationSetting(commonMethods, "RemoteLevelDataLocalised", CodedDefaults::None) {}

  // The language's entry, else the English one, else null.
  std::shared_ptr<const RemoteLevelData> GetRemoteLevelData(std::string_view language) const;
  std::shared_ptr<const RemoteLevelData> FindRemoteLevelData(std::string_view language) const;
};

}  // namespace tessary
