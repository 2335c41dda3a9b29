// One player-versus-player game as the local player sees it: a snapshot that its handler builds
// anew whenever it is asked, with the players, the state of the game and the scores.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/quenby/players/player.h"
#include "platform/core/data/enum_names.h"
#include "platform/core/time/date_time.h"

namespace tessary::quenby {

BOOST_DEFINE_ENUM_CLASS(PvpImplementation, RoundBasedBackend)
// An invitation to the local player, one that the local player sent, a game under way, a game over.
BOOST_DEFINE_ENUM_CLASS(GameStatus, InviteToPlayer, InviteFromPlayer, Active, Finished)
BOOST_DEFINE_ENUM_CLASS(GameDetailedStatus, Invite, Declined, NextRoundPlayable, WaitingForOpponent,
                        PlayerResigned, OpponentResigned, PlayerTimedOut, OpponentTimedOut, Won,
                        Lost, Draw)
BOOST_DEFINE_ENUM_CLASS(OpponentType, Human, Bot, Recording, HumanUnknown)

// What a game accepts as a change: a played round, or an end state.
class IGameUpdate {
 public:
  virtual ~IGameUpdate() = default;
};
using GameUpdatePtr = std::shared_ptr<const IGameUpdate>;

// A player's state as it is sent when the player joins a game.
class IPlayerStateData {
 public:
  virtual ~IPlayerStateData() = default;
};
using PlayerStatePtr = std::shared_ptr<const IPlayerStateData>;

class AbstractPvpGame {
 public:
  virtual ~AbstractPvpGame() = default;

  virtual PvpImplementation GetImplementationType() const = 0;
  // The handler that serves the game.
  virtual const std::string& GameImplementationName() const = 0;
  virtual void SetGameImplementationName(std::string name) = 0;
  virtual quenby::OpponentType OpponentType() const = 0;
  virtual void SetOpponentType(quenby::OpponentType type) = 0;
  virtual std::map<std::string, std::string> GetPlayerEndState() const = 0;
  // Two snapshots of one game have the same id.
  virtual std::string GetRoomId() const = 0;
  virtual double GetPlayerScore() const = 0;
  virtual double GetOpponentScore() const = 0;
  // Won or Lost by the scores, and Draw for equal ones or ones that do not compare.
  virtual GameDetailedStatus GetFinalStanding() const;

  quenby::GameStatus GameStatus = quenby::GameStatus::Active;
  quenby::GameDetailedStatus GameDetailedStatus = quenby::GameDetailedStatus::Invite;
  quenby::Player Player;
  quenby::Player Opponent;
  std::optional<DateTime> LastUpdated;
  // None once the game is over.
  std::optional<DateTime> TimeoutAt;
};
using PvpGamePtr = std::shared_ptr<AbstractPvpGame>;

struct InviteParameters {
  // The handler that is to make the game.
  std::string GameType;
  std::optional<std::map<std::string, std::string>> ClientParameters;

  void Describe(Fields& f) { f("GameType", GameType)("ClientParameters", ClientParameters); }
};

struct MatchmakingParameters {
  std::string GameType;
  // The matchmaking pool, or where recordings are sought.
  std::string Namespace;
  // The quality of a recorded opponent, and the largest deviation from it.
  std::int64_t Quality = 0;
  std::int64_t Deviation = 0;
  std::optional<std::map<std::string, std::string>> ClientParameters;

  void Describe(Fields& f) {
    f("GameType", GameType)("Namespace", Namespace)("Quality", Quality)("Deviation", Deviation);
    f("ClientParameters", ClientParameters);
  }
};

}  // namespace tessary::quenby
