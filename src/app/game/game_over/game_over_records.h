// What the game-over screen is given, and what it answers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/game/game_result_data.h"
#include "app/shell/game/opponent_data.h"
#include "foundation/resources/key_amount_pair.h"

namespace tessary {

// The counts are of won games.
struct UnlockMetaData {
  bool Unlocked = false;
  int CurrentLevelIndex = 0;
  // One less, also after a loss.
  int PreviousLevelIndex = 0;
  // Below 1, the menu was never locked.
  int MetaUnlocksAtLevel = 0;
  // The menu that opens counts wins rather than sending the player travelling.
  bool SimpleMeta = false;

  bool UnlockedMetaThisLevel() const {
    return MetaUnlocksAtLevel >= 1 && MetaUnlocksAtLevel == CurrentLevelIndex;
  }
};

struct GameOverStats {
  int HighestRoundScore = 0;
  int TilesPlayed = 0;
  int MultipliersUsed = 0;
  int WordsCompleted = 0;
};

struct GameOverScreenData {
  int LocalPlayerScore = 0;
  int OpponentScore = 0;
  std::vector<KeyAmountPair> Rewards;
  std::shared_ptr<tessary::OpponentData> OpponentData;
  tessary::GameOverStats GameOverStats;
  Sprite AvatarSprite;
  // The screen is shown once more for the same game, and pays nothing.
  bool ReOpen = false;
  bool AlreadyGaveFeedback = false;
  tessary::UnlockMetaData UnlockMetaData;
  std::string BoardId;
  bool NextGameIsThemed = false;
  int XpEarned = 0;
  // Both after this game.
  int WonLevels = 0;
  int BoardLevelIndex = 0;

  bool Forfeited = false;

  // A draw counts, unless the player gave up.
  bool WonGame() const { return !Forfeited && LocalPlayerScore >= OpponentScore; }
  bool ShouldShowPlayAgain(bool hasAsyncOpponent) const;
  bool ShouldDisplayStatistics() const;
  bool ShouldDisplayMetaProgress() const;
};

struct GameOverViewResult {
  bool PlayAgain = false;
  // One of AsyncGameStartPoint.
  std::string PlayAgainStartPoint;
  bool WasReopened = false;
  GameOverScreenData PreviousData;
};

// For a plain banner between the puzzle and the menu.
struct CoreMetaTransitionViewData {
  static constexpr std::string_view kViewResource = "CoreMetaTransitionView";

  bool DidWin = false;
  std::vector<KeyAmountPair> Rewards;
  std::function<void()> OnRewardFlowDone;
};

}  // namespace tessary
