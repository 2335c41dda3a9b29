// What the three boosters do. Each flies from the middle of the screen to where it acts.
#pragma once

#include <functional>
#include <string>

#include "puzzle/model/bots/bot_opponent.h"
#include "puzzle/view/common/cameras.h"
#include "puzzle/view/streak/streak_controller.h"

namespace tessary::puzzle {

class BoosterEffects final : public Owner {
 public:
  BoosterEffects(const CoreGameConfig& config, BoardModel& board, GameStateController& game,
                 BoardController& boardController, StreakController& streak,
                 DropTargets& dropTargets, DeckController& deck, FooterView& footer,
                 BotOpponent& bot, Cameras& cameras);

  // False for a booster whose settings are missing.
  bool CanApply(std::string_view id) const;
  // False for one that would change nothing: multipliers multiplied where no hidden cell has one.
  bool TakesEffect(std::string_view id) const;
  // Before the first turn of either player.
  void PreApply(std::string_view id);
  // `applied` runs in the moment in which the effect has been saved.
  Task<> ApplyBooster(std::string id, std::function<void()> applied);

 private:
  Task<> MultiplyMultipliers();
  Task<> MultiplyCell(BoardTileLetter* cell, int factor);
  Task<> MakeWildTile();
  Task<> BoostStreak();
  Task<> ShowBoostedStreak();
  Task<> DoTrail(SceneObject& target, Vec3 position = {});

  const BoosterSettings _settings;
  BoardModel& _board;
  GameStateController& _game;
  BoardController& _boardController;
  StreakController& _streak;
  DropTargets& _dropTargets;
  DeckController& _deck;
  Handle<FooterView> _footer;
  BotOpponent& _bot;
  Handle<Cameras> _cameras;
};

}  // namespace tessary::puzzle
