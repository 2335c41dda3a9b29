/*
 * Answers questions about the boards of each language. GetRemoteLevelData tries the requested
 * language and then "en_US", both through FindRemoteLevelData, and returns null if neither is
 * listed. The counts and tag searches work on a single language's entry.
 */
#include "app/shell/settings/level_data_settings.h"

#include <algorithm>

#include "foundation/logging/cdebug.h"

namespace tessary {

// With 3 boards listed by name and buckets of 100 and 50, of which only the first is allowed, the
// total is 103.
int RemoteLevelData::GetTotalAmountOfBoardsDefaultTrack() const {
  int total = static_cast<int>(SequenceByName.size());
  for (const auto& [bucket, amount] : AvailableAmountsPerBucket.Amounts) {
    if (std::ranges::count(AllowedSizesDefaultTrack, bucket) > 0) total += amount;
  }
  return total;
}

std::vector<BoardBucketMetaData> RemoteLevelData::GetBucketFromTags(
    const std::vector<std::string>& tags) const {
  std::vector<BoardBucketMetaData> buckets;
  for (const auto& [bucket, amount] : AvailableAmountsPerBucket.Amounts) {
    // One shared tag is enough, and an empty list of tags matches no bucket.
    if (std::ranges::find_first_of(bucket.Tags, tags) != bucket.Tags.end())
      buckets.push_back(bucket);
  }
  return buckets;
}

void RemoteLevelData::Describe(Fields& f) {
  f("Language", Language)("Folder", Folder)("SpritesURL", SpritesURL);
  f("BoardsFolder", BoardsFolder)("BoardsBySizeFolder", BoardsBySizeFolder);
  f("AvailableAmountsPerBucket", AvailableAmountsPerBucket);
  f("SequenceByName", SequenceByName)("SequenceByBucket", SequenceByBucket);
  f("AllowedSizesDefaultTrack", AllowedSizesDefaultTrack);
  f("LoopSequenceByBucket", LoopSequenceByBucket);
}

void RemoteLevelDataApplicationSettingData::Describe(Fields& f) {
  f("BoardFileExtension", BoardFileExtension)("SpriteFileExtension", SpriteFileExtension);
  f("PrewarmAmount", PrewarmAmount)("PrewarmAmountSequenceByName", PrewarmAmountSequenceByName);
  f("BoardsURL", BoardsURL)("Languages", Languages);
}

std::shared_ptr<const RemoteLevelData> RemoteLevelDataApplicationSetting::GetRemoteLevelData(
    std::string_view language) const {
  auto entry = FindRemoteLevelData(language);
  return entry ? entry : FindRemoteLevelData("en_US");
}

std::shared_ptr<const RemoteLevelData> RemoteLevelDataApplicationSetting::FindRemoteLevelData(
    std::string_view language) const {
  if (language.empty()) {
    CDebug::LogError("Language cannot be null. Please provide a valid language code.", this);
    return nullptr;
  }
  // Settings() throws while there is no record, so this check has to come first.
  if (!HasSettings()) return nullptr;
  for (const RemoteLevelData& entry : Settings().Languages) {
    // The result shares ownership of the whole record, so the entry stays valid after an update
    // replaces the settings.
    if (entry.Language == language) return {Snapshot(), &entry};
  }
  return nullptr;
}

}  // namespace tessary
