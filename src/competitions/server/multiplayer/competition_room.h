// A competition's room on the game server: the two commands that add score and write a player's
// state, and a cache of the room's participants with their scores and states, rebuilt from the
// room whenever the room object takes a new copy of it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "backend/multiplayer/happenings_room.h"
#include "competitions/core/competition.h"
#include "platform/core/async/task.h"

namespace tessary::competitions {

namespace CompetitionRoomNames {
inline constexpr std::string_view TemplateType = "competition";
inline constexpr std::string_view ScoreBoard = "scoreBoard";
inline constexpr std::string_view AddScore = "add_score";
inline constexpr std::string_view UpdateInvokerState = "update_participant_invoker_state";
inline constexpr int CompetitionsVersion = 4;
}  // namespace CompetitionRoomNames

// The extra join parameters of a clan's competition.
inline const multiplayer::ClientParameters& ClanBasedHappeningsParams() {
  static const multiplayer::ClientParameters parameters = [] {
    multiplayer::ClientParameters sticky;
    sticky.insert_or_assign("sticky", "true");
    return sticky;
  }();
  return parameters;
}

class ICompetitionRoom {
 public:
  virtual ~ICompetitionRoom() = default;

  virtual Task<multiplayer::OrbellResult<CompetitionRoomPtr>> UpdatePlayerState(
      UserParticipantState state, std::optional<std::int64_t> clanId) = 0;
  virtual Task<multiplayer::OrbellResult<CompetitionRoomPtr>> AddToPlayerScore(
      std::int64_t score, std::optional<std::int64_t> clanId) = 0;
  virtual UserParticipantState GetUserState(std::int64_t userId) const = 0;
  virtual Score GetUserScore(std::int64_t userId) const = 0;
  // Throws std::out_of_range without an entry.
  virtual UserData GetUserData(std::int64_t userId) const = 0;
  virtual Score GetClanScore(std::int64_t clanId) const = 0;
  // Throws std::out_of_range without an entry.
  virtual ClanData GetClanData(std::int64_t clanId) const = 0;
  // User ids count too.
  virtual bool HasClanData(std::int64_t clanId) const = 0;
  virtual std::vector<UserData> GetClanMembersData(std::int64_t clanId) const = 0;
  virtual UserParticipantState GetClanMemberState(std::int64_t userId,
                                                  std::int64_t clanId) const = 0;
  virtual Score GetClanMemberScore(std::int64_t userId, std::int64_t clanId) const = 0;
  virtual std::vector<std::int64_t> GetAllParticipantsIds() const = 0;
  virtual std::string GetHappeningId() const = 0;
  virtual std::string GetId() const = 0;
  virtual bool HasCompetitionTemplateType() const = 0;
};

// The cache of one room's participants.
class RoomParticipantsContainer {
 public:
  struct UserParticipantEntry {
    competitions::UserData UserData;
    UserParticipantState State;
    competitions::Score Score;
  };
  struct ClanParticipantEntry {
    competitions::ClanData ClanData;
    competitions::Score Score;
    std::vector<competitions::UserData> ClanMembers;
    std::map<std::int64_t, competitions::Score> ClanMemberScoresById;
    std::map<std::int64_t, UserParticipantState> ClanMemberStateById;
  };

  void Clear();
  void AddUser(UserData userData, UserParticipantState state, Score score);
  void AddClan(ClanData clanData, Score clanScore, std::vector<UserData> members,
               std::map<std::int64_t, Score> memberScores,
               std::map<std::int64_t, UserParticipantState> memberStates);

  std::optional<UserParticipantState> GetUserState(std::int64_t userId) const;
  std::optional<Score> GetUserScore(std::int64_t userId) const;
  std::optional<UserData> GetUserData(std::int64_t userId) const;
  std::optional<Score> GetClanScore(std::int64_t clanId) const;
  std::optional<ClanData> GetClanData(std::int64_t clanId) const;
  std::optional<std::vector<UserData>> GetClanMembers(std::int64_t clanId) const;
  std::optional<UserParticipantState> GetClanMemberState(std::int64_t userId,
                                                         std::int64_t clanId) const;
  std::optional<Score> GetClanMemberScore(std::int64_t userId, std::int64_t clanId) const;

  // Changes in place; each throws std::out_of_range when the user's or the clan's entry is
  // missing. The rooms rebuild their cache instead.
  void SetUserState(std::int64_t userId, UserParticipantState state);
  void SetUserScore(std::int64_t userId, Score score);
  void SetClanScore(std::int64_t clanId, Score score);
  void SetClanMemberState(std::int64_t userId, std::int64_t clanId, UserParticipantState state);
  void SetClanMemberScore(std::int64_t userId, std::int64_t clanId, Score score);
  void AddClanMember(std::int64_t clanId, UserData member, Score score, UserParticipantState state);

  // In room order, user and clan ids together, each once.
  const std::vector<std::int64_t>& AllParticipantsIds() const { return _allParticipantsIds; }

 private:
  void AddId(std::int64_t id);

  std::vector<std::int64_t> _allParticipantsIds;
  std::map<std::int64_t, ClanParticipantEntry> _clanParticipantEntriesById;
  std::map<std::int64_t, UserParticipantEntry> _userParticipantEntriesById;
};

class CompetitionRoom final
    : public multiplayer::HappeningsRoom<multiplayer::Unused, CompetitionRoom, multiplayer::Unused>,
      public ICompetitionRoom,
      public Owner {
 public:
  // A room whose scores or states cannot be read is kept unreadable; see ThrowIfUnreadable.
  CompetitionRoom(multiplayer::IMultiplayerMethods& multiplayerMethods, multiplayer::RoomPtr room);

  Task<multiplayer::OrbellResult<CompetitionRoomPtr>> UpdatePlayerState(
      UserParticipantState state, std::optional<std::int64_t> clanId) override;
  Task<multiplayer::OrbellResult<CompetitionRoomPtr>> AddToPlayerScore(
      std::int64_t score, std::optional<std::int64_t> clanId) override;
  UserParticipantState GetUserState(std::int64_t userId) const override;
  Score GetUserScore(std::int64_t userId) const override;
  UserData GetUserData(std::int64_t userId) const override;
  Score GetClanScore(std::int64_t clanId) const override;
  ClanData GetClanData(std::int64_t clanId) const override;
  bool HasClanData(std::int64_t clanId) const override;
  std::vector<UserData> GetClanMembersData(std::int64_t clanId) const override;
  UserParticipantState GetClanMemberState(std::int64_t userId, std::int64_t clanId) const override;
  Score GetClanMemberScore(std::int64_t userId, std::int64_t clanId) const override;
  std::vector<std::int64_t> GetAllParticipantsIds() const override;
  std::string GetHappeningId() const override;
  std::string GetId() const override;
  bool HasCompetitionTemplateType() const override;

  // Throws when the room's scores or states cannot be read.
  void UpdateRoomDataCaches();
  // Rethrows what kept the cache from being built at construction.
  void ThrowIfUnreadable() const;

 private:
  Task<multiplayer::OrbellResult<CompetitionRoomPtr>> Invoke(multiplayer::CommandRequestPtr command,
                                                             std::optional<std::int64_t> clanId);

  RoomParticipantsContainer _roomParticipants;
  std::exception_ptr _unreadable;
};

// Picks the local player's entry: the user's own for a user-based competition, the member's in
// the clan for a clan-based one.
namespace CompetitionRoomExtensions {
Score GetUserOrClanMemberScore(const ICompetitionRoom& room, std::int64_t userId,
                               std::optional<std::int64_t> clanId, ParticipationType type);
UserParticipantState GetUserOrClanMemberState(const ICompetitionRoom& room, std::int64_t userId,
                                              std::optional<std::int64_t> clanId,
                                              ParticipationType type);
Score GetPlayerScoreInCompetition(const ICompetitionRoom& room, const Competition& competition);
UserParticipantState GetPlayerStateInCompetition(const ICompetitionRoom& room,
                                                 const Competition& competition);
Score GetClanScore(const ICompetitionRoom& room, const Clan& clan);
}  // namespace CompetitionRoomExtensions

}  // namespace tessary::competitions
