// What the collection event remembers of the player: which ladder steps have been paid.
#pragma once

#include <cstdint>

#include "features/live_events/competitions/tessary_competition.h"

namespace tessary {

struct CollectionEventPlayerState final : TessaryCompetitionPlayerState {
  // Carried along, never changed by the event.
  std::int64_t ClaimedScore = 0;
  // The first ladder step not paid yet.
  int NextRewardStep = 0;

  void Describe(Fields& f) override {
    TessaryCompetitionPlayerState::Describe(f);
    f("ClaimedScore", ClaimedScore)("NextRewardStep", NextRewardStep);
  }
};

}  // namespace tessary
