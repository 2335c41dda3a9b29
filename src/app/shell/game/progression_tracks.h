// How far the player has come on each sequence of boards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/data/fields.h"

namespace tessary {

struct ProgressionTrack {
  // A board bucket's text form, or the default track.
  std::string Id;
  int Progression = 0;

  void Describe(Fields& f);
};

struct ProgressionTracks {
  static constexpr std::string_view kDefaultTrack = "Default";

  std::vector<ProgressionTrack> Tracks;

  bool HasProgression(std::string_view id) const;
  // 0 for an unknown track.
  int GetProgression(std::string_view id) const;
  int GetDefaultTrackProgression() const { return GetProgression(kDefaultTrack); }
  // These create the track when it is new.
  void IncreaseProgression(std::string_view id, int amount);
  void SetDefaultTrackProgression(int progression);
  // Advances all these tracks by one random distance.
  void SetRandomProgression(const std::vector<std::string>& ids);
  void Describe(Fields& f);
};

}  // namespace tessary
