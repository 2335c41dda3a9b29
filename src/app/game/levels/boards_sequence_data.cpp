/*
 * Turns a level input into a board's name, path and, where one applies, bucket. A desired size
 * decides first. Otherwise the default track's progression is folded into the track's total, and
 * the position falls either inside the named start sequence or after it, where a size is chosen
 * first and that bucket's own progression then gives the index. The tracks are only read here, so
 * advancing them is left to the caller's side.
 */
#include "app/game/levels/boards_sequence_data.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/logging/report_error.h"

namespace tessary {
namespace {

int GetNextIndexForSize(const BoardBucketMetaData& bucket, const ProgressionTracks& tracks,
                        const RemoteLevelData& language) {
  const auto& amounts = language.AvailableAmountsPerBucket.Amounts;
  const auto entry = std::ranges::find(amounts, bucket, &BucketAmount::Bucket);
  // A bucket that is not listed has no amount to loop over, so it starts at its first index, 0.
  return entry == amounts.end()
             ? 0
             : LoopedIndex(tracks.GetProgression(bucket.ToString()), entry->Amount);
}

// The allowed size of which the smallest share has been played; of equals, the last.
BoardBucketMetaData GetSizeWithLowestProgression(const ProgressionTracks& tracks,
                                                 const RemoteLevelData& language) {
  const BoardBucketMetaData* lowest = nullptr;
  float lowestShare = 0;
  for (const auto& [bucket, amount] : language.AvailableAmountsPerBucket.Amounts) {
    // Skipping empty buckets also keeps the division below from having a zero divisor.
    if (amount <= 0 || std::ranges::count(language.AllowedSizesDefaultTrack, bucket) == 0) continue;
    // Shares are compared, not counts: 4 played of 20 is 0.2 and beats 3 played of 10, which is
    // 0.3, although more boards have been played.
    const float share =
        static_cast<float>(tracks.GetProgression(bucket.ToString())) / static_cast<float>(amount);
    // Only a strictly larger share is passed over, so a later bucket with an equal share replaces
    // the earlier one.
    if (lowest && share > lowestShare) continue;
    lowest = &bucket;
    lowestShare = share;
  }
  if (lowest) return *lowest;
  ReportError("No size found for next board.");
  return {.Name = "8x9"};
}

// `position` counts from the end of the start sequence.
BoardBucketMetaData GetSizeOnDefaultTrack(int position, const ProgressionTracks& tracks,
                                          const RemoteLevelData& language) {
  const auto& sequence = language.SequenceByBucket;
  // A looping sequence is folded back into its own range. Without looping, position 7 in a
  // sequence of five sizes lies past the end, and the size with the lowest share is taken instead.
  if (language.LoopSequenceByBucket) position = LoopedIndex(position, std::ssize(sequence));
  return position < std::ssize(sequence) ? sequence[position]
                                         : GetSizeWithLowestProgression(tracks, language);
}

}  // namespace

BoardFileData BoardsSequenceData::GetFileData(const LevelInput& levelInput) const {
  const auto language = RequireLanguage(levelInput.Language);
  const ProgressionTracks& tracks = levelInput.ProgressionTracks;
  if (const auto& size = levelInput.DesiredBoardSize) {
    // A requested index is used as it stands, without being looped over the bucket's amount.
    const int index =
        levelInput.DesiredLevelIndex.value_or(GetNextIndexForSize(*size, tracks, *language));
    return GetFileDataFromDesiredSizeAndIndex(*size, index, *language);
  }

  const int total = language->GetTotalAmountOfBoardsDefaultTrack();
  // Checked before the looping below, which needs a positive length.
  if (total <= 0) throw std::runtime_error("The default track has no boards.");
  const int position = LoopedIndex(tracks.GetDefaultTrackProgression(), total);
  const int named = static_cast<int>(language->SequenceByName.size());
  if (position < named) {
    const std::string& name = language->SequenceByName[position];
    // A named board belongs to no bucket, so Bucket stays empty in the result.
    return {name, GetBoardPath(name, std::nullopt, *language)};
  }
  // Positions are counted anew after the named boards: with 30 names, position 34 becomes 4.
  const BoardBucketMetaData size = GetSizeOnDefaultTrack(position - named, tracks, *language);
  // The position chose only the size. The index comes from that size's own track, so both tracks
  // matter for the board that is picked.
  return GetFileDataFromDesiredSizeAndIndex(size, GetNextIndexForSize(size, tracks, *language),
                                            *language);
}

BoardFileData BoardsSequenceData::GetFileDataFromDesiredSizeAndIndex(
    const BoardBucketMetaData& bucket, int index, const RemoteLevelData& language) const {
  const std::string name = GetBoardName(bucket, index);
  return {name, GetBoardPath(name, bucket, language), bucket};
}

}  // namespace tessary
