/*
 * Keeps a progress count for each track id in a plain list that is searched from the front.
 * Reading leaves the list alone, while writing goes through FindOrAdd, which starts a new track at
 * 0. HasProgression therefore tells a track at 0 from one that does not exist.
 */
#include "app/shell/game/progression_tracks.h"

#include <algorithm>

#include "platform/core/random/random.h"

namespace tessary {
namespace {

constexpr int kRandomProgressionBound = 500;

// The reference holds only until the next track is added, since the vector may then move its
// elements.
ProgressionTrack& FindOrAdd(std::vector<ProgressionTrack>& tracks, std::string_view id) {
  const auto found = std::ranges::find(tracks, id, &ProgressionTrack::Id);
  return found != tracks.end() ? *found : tracks.emplace_back(std::string(id));
}

}  // namespace

void ProgressionTrack::Describe(Fields& f) { f("Id", Id)("Progression", Progression); }

bool ProgressionTracks::HasProgression(std::string_view id) const {
  return std::ranges::find(Tracks, id, &ProgressionTrack::Id) != Tracks.end();
}

int ProgressionTracks::GetProgression(std::string_view id) const {
  const auto found = std::ranges::find(Tracks, id, &ProgressionTrack::Id);
  return found == Tracks.end() ? 0 : found->Progression;
}

// An empty id is ignored, so no nameless track is created.
void ProgressionTracks::IncreaseProgression(std::string_view id, int amount) {
  if (!id.empty()) FindOrAdd(Tracks, id).Progression += amount;
}

void ProgressionTracks::SetDefaultTrackProgression(int progression) {
  FindOrAdd(Tracks, kDefaultTrack).Progression = progression;
}

// Draws once for all ids, so tracks keep their distance from one another. The draw is added to
// existing progress, and an id listed twice advances twice.
void ProgressionTracks::SetRandomProgression(const std::vector<std::string>& ids) {
  const int distance = Random::Shared().Range(0, kRandomProgressionBound);
  for (const std::string& id : ids) IncreaseProgression(id, distance);
}

void ProgressionTracks::Describe(Fields& f) { f("Tracks", Tracks); }

}  // namespace tessary
