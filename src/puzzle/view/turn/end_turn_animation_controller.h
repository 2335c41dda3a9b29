// Plays an evaluated turn for the eye: wrong tiles are thrown off, right ones pressed in, words
// counted letter by letter, and the turn's score joins the total. Then the game goes on.
#pragma once

#include "puzzle/view/bot/bot_opponent_controller.h"
#include "puzzle/view/streak/streak_controller.h"

namespace tessary::puzzle {

class EndTurnAnimationController final : public Owner {
 public:
  EndTurnAnimationController(DropTargets& dropTargets, PlayersController& players,
                             GameStateController& game, SubViewFactory& factory,
                             StreakController& streak, BotOpponentController& bot,
                             PuzzleFeedback& feedback);

 private:
  Task<> StartEndTurnFlow(EndTurnResult result);
  Task<> MoveMisplacedDeckTiles(DeckTiles tiles);
  Task<> ThrowOff(Handle<DeckTileView> view, Seconds duration, Seconds delay);
  Task<> AnimateCorrectDeckTiles(DeckTiles tiles, LetterCells cells);
  Task<> PressIn(Handle<DeckTileView> view, BoardTileLetter* cell);
  Task<> AnimateFullWords(std::vector<LetterCells> words);
  Task<> AnimateStreak(PlayerType player, bool cleared);
  Task<> AddStreakScore(bool isLocalPlayer);
  Task<> AddScore(BoardTileLetter* cell, int score, Seconds duration);
  void TryRemoveLeftOverTiles();
  Vec3 LabelPosition() const;

  DropTargets& _dropTargets;
  PlayersController& _players;
  GameStateController& _game;
  SubViewFactory& _factory;
  StreakController& _streak;
  BotOpponentController& _bot;
  PuzzleFeedback& _feedback;
  // The turn-score label of the player whose turn is being shown, and the scores flying to it.
  Handle<PlayerScoreTarget> _label;
  std::vector<Task<>> _flights;
};

}  // namespace tessary::puzzle
