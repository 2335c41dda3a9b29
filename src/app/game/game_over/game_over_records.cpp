#include "app/game/game_over/game_over_records.h"

namespace tessary {

// The player is sent home for the first visit and for a themed game, if there is a way home.
bool GameOverScreenData::ShouldShowPlayAgain(bool hasAsyncOpponent) const {
  if (!UnlockMetaData.Unlocked) return true;
  if (NextGameIsThemed || BoardLevelIndex < 2) return false;
  return hasAsyncOpponent || !UnlockMetaData.UnlockedMetaThisLevel();
}

bool GameOverScreenData::ShouldDisplayStatistics() const {
  if (ReOpen) return UnlockMetaData.CurrentLevelIndex >= UnlockMetaData.MetaUnlocksAtLevel;
  return !ShouldDisplayMetaProgress();
}

bool GameOverScreenData::ShouldDisplayMetaProgress() const {
  return !ReOpen && UnlockMetaData.MetaUnlocksAtLevel > 0 &&
         (!UnlockMetaData.Unlocked || UnlockMetaData.UnlockedMetaThisLevel());
}

}  // namespace tessary
