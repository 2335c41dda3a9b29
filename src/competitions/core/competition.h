// A live competition: a definition joined with the player's participation (stage, registration,
// standings, ladder, clan and room), the game's extension of it, and the notifications of what
// happens to it. The extension always hears of a change before the listeners do.
#pragma once

#include <memory>
#include <optional>

#include "competitions/core/competition_definition.h"
#include "competitions/core/competition_extension.h"
#include "competitions/core/leaderboard.h"
#include "competitions/core/reward_ladder.h"

namespace tessary::competitions {

class ICompetitionRoom;
using CompetitionRoomPtr = std::shared_ptr<ICompetitionRoom>;

enum class CompetitionStage : int { Scheduled = 0, Running = 1, Finished = 2 };
enum class RegistrationStatus : int { Registered = 0, NotStarted = 1, Open = 2, Ended = 3 };

// The player's clan in a clan-based competition.
struct Clan {
  std::shared_ptr<competitions::ClanParticipant> ClanParticipant;
  // Its rewards are always empty.
  LeaderboardPtr MembersLeaderboard;
};

using UserParticipantPtr = std::shared_ptr<UserParticipant>;

class Competition {
 public:
  struct Parts {
    CompetitionDefinitionPtr Definition;
    CompetitionStage Stage = CompetitionStage::Scheduled;
    UserParticipantPtr Player;
    LeaderboardPtr Leaderboard;
    RewardLadderPtr RewardLadder;
    std::optional<competitions::Clan> Clan;
    competitions::RegistrationStatus RegistrationStatus = RegistrationStatus::NotStarted;
    CompetitionRoomPtr Room;
  };

  Competition(CompetitionExtensionPtr extension, Parts parts)
      : _extension(std::move(extension)), _parts(std::move(parts)) {}

  // Replaces all but the extension, then the extension's OnUpdate, then UpdatedEvent.
  void Update(Parts parts);
  void OnRegistered();
  void OnScoreSubmitted(std::int64_t previousPlayerScore);
  void OnCompleted();
  // The extension's disposal, IsDisposed, then DisposedEvent.
  void Dispose();

  ICompetitionExtension& CompetitionExtension() const { return *_extension; }
  const CompetitionDefinition& Definition() const { return *_parts.Definition; }
  const CompetitionDefinitionPtr& DefinitionPtr() const { return _parts.Definition; }
  CompetitionStage Stage() const { return _parts.Stage; }
  competitions::RegistrationStatus RegistrationStatus() const { return _parts.RegistrationStatus; }
  void SetRegistrationStatus(competitions::RegistrationStatus status) {
    _parts.RegistrationStatus = status;
  }
  const UserParticipantPtr& Player() const { return _parts.Player; }
  const LeaderboardPtr& GetLeaderboard() const { return _parts.Leaderboard; }
  void SetLeaderboard(LeaderboardPtr leaderboard) { _parts.Leaderboard = std::move(leaderboard); }
  const RewardLadderPtr& GetRewardLadder() const { return _parts.RewardLadder; }
  const std::optional<competitions::Clan>& GetClan() const { return _parts.Clan; }
  std::optional<competitions::Clan>& GetClan() { return _parts.Clan; }
  const CompetitionRoomPtr& Room() const { return _parts.Room; }
  void SetRoom(CompetitionRoomPtr room) { _parts.Room = std::move(room); }
  bool IsDisposed() const { return _isDisposed; }

  std::optional<std::string> RoomId() const;
  // The competitor whose score counts: the clan where there is one, else the player.
  std::shared_ptr<competitions::Participant> Participant() const;
  std::optional<std::int64_t> ClanId() const;

  Event<> UpdatedEvent;
  Event<> RegisteredEvent;
  Event<> ScoreSubmittedEvent;
  Event<> CompletedEvent;
  Event<> DisposedEvent;

 private:
  CompetitionExtensionPtr _extension;
  Parts _parts;
  bool _isDisposed = false;
};

using CompetitionPtr = std::shared_ptr<Competition>;

// Every live competition by its definition's id.
class CompetitionsContainer {
 public:
  // Throws when a competition of that id is there already.
  void Add(CompetitionPtr competition);
  CompetitionPtr FindById(const std::string& id) const;
  CompetitionPtr RemoveById(const std::string& id);
  bool Contains(const Competition& competition) const;
  std::vector<CompetitionPtr> FindCompetitionsByStage(CompetitionStage stage) const;
  std::vector<CompetitionPtr> FindOpenToRegisterCompetitions() const;
  bool IsEmpty() const { return _competitions.empty(); }
  std::size_t Count() const { return _competitions.size(); }
  void Clear() { _competitions.clear(); }
  // A copy, so that the caller may change the container meanwhile.
  std::vector<CompetitionPtr> All() const;

  auto begin() const { return _competitions.begin(); }
  auto end() const { return _competitions.end(); }

 private:
  std::map<std::string, CompetitionPtr> _competitions;
};

}  // namespace tessary::competitions
