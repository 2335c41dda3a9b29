/*
 * Builds lists of paths and URLs and fetches nothing itself. For boards, a window of places around
 * the player's progression is folded into valid indexes, first for the start sequence and then for
 * each bucket, and each index becomes a path. For pictures, one board's JSON is parsed and its
 * words are walked. Both collect through AddOnce, which drops empty and repeated entries and keeps
 * the order of first appearance.
 */
#include "app/game/levels/boards_prewarm_data.h"

#include <algorithm>

#include "platform/core/data/json.h"
#include "platform/core/text/unicode.h"
#include "puzzle/model/level/crossword_data.h"

namespace tessary {
namespace {

constexpr int kKeepAmountPerBucket = 10;

// The places around `progression` in a sequence that starts over, each once.
std::vector<int> IndexesAround(std::int64_t progression, int ahead, std::int64_t length) {
  // The window opens up to ten places behind the player, but not before the start.
  const std::int64_t first = std::max<std::int64_t>(progression - kKeepAmountPerBucket, 0);
  // At least one place is taken even when `ahead` is negative, and at most `length`, so no index
  // comes twice. Progression 12, ahead 5 and length 8 give places 2 to 9. A length of 0 gives
  // none, so LoopedIndex is not called with it.
  const std::int64_t end = std::min(std::max(progression + ahead, first + 1), first + length);
  std::vector<int> indexes;
  for (std::int64_t place = first; place < end; ++place)
    indexes.push_back(LoopedIndex(place, length));
  return indexes;
}

// A refused name has no address.
void AddOnce(std::vector<std::string>& urls, std::string url) {
  if (!url.empty() && std::ranges::count(urls, url) == 0) urls.push_back(std::move(url));
}

}  // namespace

std::vector<std::string> BoardsPrewarmData::GetBoardPathsForPrewarming(
    const ProgressionTracks& tracks, const std::string& language) const {
  const auto data = RequireLanguage(language);
  const auto& settings = _remoteLevelData.Settings();
  std::vector<std::string> urls;
  for (const int index :
       IndexesAround(tracks.GetDefaultTrackProgression(), settings.PrewarmAmountSequenceByName,
                     std::ssize(data->SequenceByName))) {
    AddOnce(urls, GetBoardPath(data->SequenceByName[index], std::nullopt, *data));
  }
  for (const auto& [bucket, amount] : data->AvailableAmountsPerBucket.Amounts) {
    // Each bucket is measured by its own track, found under the bucket's text form.
    for (const int index :
         IndexesAround(tracks.GetProgression(bucket.ToString()), settings.PrewarmAmount, amount)) {
      AddOnce(urls, GetBoardPath(GetBoardName(bucket, index), bucket, *data));
    }
  }
  return urls;
}

std::vector<std::string> BoardsPrewarmData::GetClueSpriteURLs(std::string_view boardJson,
                                                              const std::string& language) const {
  std::vector<std::string> urls;
  for (const auto& word : FromJsonText<puzzle::CrosswordData>(boardJson).AllWords()) {
    // Lower case comes before the path is built, so spellings that differ only in case yield one
    // URL.
    if (word.I) AddOnce(urls, GetSpritePath(ToLower(word.W), language));
    for (const std::string& picture : word.CI)
      AddOnce(urls, GetSpritePath(ToLower(picture), language));
  }
  return urls;
}

}  // namespace tessary
