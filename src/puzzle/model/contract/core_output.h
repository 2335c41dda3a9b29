// Everything the puzzle reports back. One instance outlives the games.
#pragma once

#include "app/shell/game/game_result_data.h"
#include "platform/core/events/event.h"

namespace tessary::puzzle {

class CoreOutput {
 public:
  void CoreGameStarted() { OnCoreGameStarted.Raise(); }
  void CoreGameCompleted(const GameResultData& result) {
    _gameResultData = result;
    OnCoreGameCompleted.Raise(result);
  }

  // The last completed game; a loss without points before the first.
  const GameResultData& LastResult() const { return _gameResultData; }
  bool DidWin() const { return _gameResultData.DidWin(); }

  // A new game was made; a resumed one raises nothing.
  Event<> OnCoreGameStarted;
  // Once for every game that ends or is given up.
  Event<const GameResultData&> OnCoreGameCompleted;
  // The player wants to leave for the menu.
  Event<> OnCoreBackToMeta;

 private:
  GameResultData _gameResultData;
};

}  // namespace tessary::puzzle
