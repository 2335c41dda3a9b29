// What the game remembers of the player in the letter-blocker event.
#pragma once

#include <cstdint>
#include <string>

#include "features/live_events/competitions/tessary_competition.h"

namespace tessary {

struct LetterBlockerCompetitionPlayerState final : TessaryCompetitionPlayerState {
  // The level up to which the player has watched the progression.
  std::int64_t SeenLevel = 0;
  // When the last cooldown ends, in the "O" form; empty when the player never lost.
  std::string NextTry;
  // Games won in a row: the index of the board of the next game.
  int CurrentStreak = 0;
  // The grand prize's payment has begun. Set in the frame in which it starts, so that the prize is
  // never paid twice; only a refused payment takes it back.
  bool GrandPrizePaid = false;

  void Describe(Fields& f) override {
    TessaryCompetitionPlayerState::Describe(f);
    f("SeenLevel", SeenLevel)("NextTry", NextTry, kNullIfEmpty)("CurrentStreak", CurrentStreak);
    f("GrandPrizePaid", GrandPrizePaid);
  }
};

}  // namespace tessary
