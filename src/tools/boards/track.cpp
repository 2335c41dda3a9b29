/*
 * Lays out the track from a count of the boards played of each size: the count gives both the
 * share that picks the next size and the index of the board within it.
 */
#include "tools/boards/track.h"

#include <map>

namespace tessary::boards {

std::vector<TrackBoard> DefaultTrack(const TrackPlan& plan) {
  std::vector<TrackBoard> track;
  for (int index = 0; index < plan.Named; ++index) track.push_back({"", index});
  std::map<std::string, int> played;
  int total = 0;
  for (const auto& [size, amount] : plan.Sizes) total += amount;

  for (size_t step = 0; std::ssize(track) < plan.Named + total; ++step) {
    std::string size;
    if (step < plan.Ramp.size()) {
      size = plan.Ramp[step];
    } else {
      double lowest = 0;
      // Two boards of A, four of B, no ramp: B A B B A B.
      for (const auto& [name, amount] : plan.Sizes) {
        const double share = static_cast<double>(played[name]) / amount;
        if (!size.empty() && share > lowest) continue;
        size = name;
        lowest = share;
      }
    }
    int amount = 0;
    for (const auto& [name, count] : plan.Sizes) amount = name == size ? count : amount;
    track.push_back({size, played[size]++ % amount});
  }
  return track;
}

}  // namespace tessary::boards
