// A game of a fixed number of rounds as the local player sees it, built from its room: each
// player's rounds and state, and the scores as the sums of the rounds' scores.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/multiplayer/round_based_room.h"
#include "framework/quenby/pvp/pvp_game.h"

namespace tessary::quenby {

// A played round, which a game accepts as an update.
class IRoundData : public multiplayer::IRoundBasedRound, public IGameUpdate {};

// An end state that the local player records for a game.
class PlayerEndState final : public IGameUpdate {
 public:
  explicit PlayerEndState(std::map<std::string, std::string> endState = {})
      : EndState(std::move(endState)) {}
  std::map<std::string, std::string> EndState;
};

template <class TPlayerData, class TRoundData, class TGame>
class PvPRoom;

template <class TPlayerData, class TRoundData, class TGame>
class RoundBasedGame : public AbstractPvpGame {
 public:
  using Room = PvPRoom<TPlayerData, TRoundData, TGame>;

  PvpImplementation GetImplementationType() const override {
    return PvpImplementation::RoundBasedBackend;
  }
  const std::string& GameImplementationName() const override { return _gameImplementationName; }
  void SetGameImplementationName(std::string name) override {
    _gameImplementationName = std::move(name);
  }
  quenby::OpponentType OpponentType() const override { return _opponentType; }
  void SetOpponentType(quenby::OpponentType type) override { _opponentType = type; }
  std::map<std::string, std::string> GetPlayerEndState() const override {
    return PvPRoom ? PvPRoom->GetMyEndState() : std::map<std::string, std::string>();
  }
  std::string GetRoomId() const override { return PvPRoom ? PvPRoom->GetRoomId() : ""; }
  double GetPlayerScore() const override { return Sum(PlayerRounds); }
  double GetOpponentScore() const override { return Sum(OpponentRounds); }

  int TotalRounds = 0;
  std::vector<TRoundData> PlayerRounds;
  std::vector<TRoundData> OpponentRounds;
  TPlayerData PlayerStateData;
  TPlayerData OpponentStateData;
  std::shared_ptr<Room> PvPRoom;

 private:
  static double Sum(const std::vector<TRoundData>& rounds) {
    double sum = 0;
    for (const TRoundData& round : rounds) sum += round.GetScore();
    return sum;
  }

  std::string _gameImplementationName;
  quenby::OpponentType _opponentType = quenby::OpponentType::Human;
};

}  // namespace tessary::quenby
