// Turns the bot's move into a short scene: its tiles wait face down at its panel, fly onto the
// board one after the other, and the rest shrink away.
#pragma once

#include "puzzle/model/bots/bot_opponent.h"
#include "puzzle/model/game/game_state_controller.h"
#include "puzzle/view/board/board_controller.h"
#include "puzzle/view/players/players_controller.h"

namespace tessary::puzzle {

class BotOpponentController final : public Owner {
 public:
  BotOpponentController(BotOpponent& bot, PlayersController& players, BoardModel& board,
                        BoardController& boardController, DropTargets& dropTargets,
                        SubViewFactory& factory, GameStateController& game,
                        PuzzleFeedback& feedback);

  // Lays out the tiles of the bot's next turn.
  Task<> PreAddTiles();

  // The move is chosen, and the game state holds its random score modifier.
  Event<> OnMoveChosen;

 private:
  Task<> DoOpponentMove();
  Task<> TryAddMaxStreakReward();
  Task<> AnimateItem(BotMoveTile move, Seconds duration);
  Task<> RemoveTiles(DeckTileViews views);

  BotOpponent& _bot;
  PlayersController& _players;
  BoardModel& _board;
  BoardController& _boardController;
  DropTargets& _dropTargets;
  SubViewFactory& _factory;
  GameStateController& _game;
  PuzzleFeedback& _feedback;
  DeckTileViews _availableDeckTileViews;
};

}  // namespace tessary::puzzle
