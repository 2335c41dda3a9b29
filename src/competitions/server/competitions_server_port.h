// The engine's only way to the backends: the competitions the server lists with the player's
// rooms of them, joining a competition's room, adding score and writing the player's state in it,
// who the player and the player's clan are, and the news that any of this may have changed.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "backend/services/happenings/happenings_methods.h"
#include "backend/services/user/i_user_methods.h"
#include "competitions/competitions_api.h"
#include "competitions/server/competition_configuration.h"
#include "competitions/server/multiplayer/competition_event_backend.h"

namespace tessary::competitions {

enum class ServerDataUpdateType : int { Happenings = 0, Rooms = 1 };

class ICompetitionsServerPort {
 public:
  virtual ~ICompetitionsServerPort() = default;

  Event<ServerDataUpdateType> OnServerDataUpdated;
  Event<std::optional<UserData>> OnPlayerChanged;
  Event<std::optional<PlayerClanData>> OnPlayerClanChanged;

  virtual Task<CompetitionsExpect<std::vector<ServerCompetitionState>>> GetCompetitionsState() = 0;
  virtual Task<CompetitionsExpect<CompetitionRoomPtr>> JoinRoom(CompetitionPtr competition) = 0;
  virtual Task<CompetitionsResult> AddScore(std::int64_t score, CompetitionPtr competition) = 0;
  virtual Task<CompetitionsResult> UpdatePlayerState(UserParticipantState state,
                                                     CompetitionPtr competition) = 0;
  virtual std::optional<UserData> GetPlayerData() const = 0;
  virtual std::optional<PlayerClanData> GetPlayerClanData() const = 0;
  virtual void Dispose() = 0;
};

// The backend's happenings as the engine reads them.
class IHappeningsMethods {
 public:
  virtual ~IHappeningsMethods() = default;
  Event<> OnHappeningsUpdated;
  virtual const std::optional<vantor::Happenings>& StoredHappenings() const = 0;
  virtual Task<vantor::Happenings> RequestListHappenings() = 0;
  // Stops relaying the backend's news.
  virtual void Dispose() = 0;
};

class HappeningMethodsAdapter final : public IHappeningsMethods, public Owner {
 public:
  explicit HappeningMethodsAdapter(vantor::HappeningsMethods& happenings);
  const std::optional<vantor::Happenings>& StoredHappenings() const override {
    return _happenings.PersistedData().Get();
  }
  Task<vantor::Happenings> RequestListHappenings() override {
    return _happenings.RequestListHappenings();
  }
  void Dispose() override;

 private:
  vantor::HappeningsMethods& _happenings;
};

// Who is logged in, as the engine reads it.
class IUserMethods {
 public:
  virtual ~IUserMethods() = default;
  // None while no account is known.
  virtual std::optional<vantor::CorePlayerData> CorePlayerData() const = 0;
  Event<std::optional<vantor::CorePlayerData>> OnPlayerChanged;
  // Stops relaying the backend's logins and logouts.
  virtual void Dispose() = 0;
};

class UserMethodsAdapter final : public IUserMethods, public Owner {
 public:
  explicit UserMethodsAdapter(vantor::IUserMethods& user);
  std::optional<vantor::CorePlayerData> CorePlayerData() const override;
  void Dispose() override;

 private:
  vantor::IUserMethods& _user;
};

std::optional<UserData> ToUserData(const std::optional<vantor::CorePlayerData>& player);

class VantorServer final : public ICompetitionsServerPort, public Owner {
 public:
  VantorServer(IHappeningsMethods& happeningsMethods, IUserMethods& userMethods,
               IClanMethods& clanMethods, ICompetitionEventBackend& eventBackend,
               CompetitionRewardSerializationInfo rewardSerializationInfo,
               ClientSettingsTextProcessor clientSettingsTextProcessor);

  Task<CompetitionsExpect<std::vector<ServerCompetitionState>>> GetCompetitionsState() override;
  Task<CompetitionsExpect<CompetitionRoomPtr>> JoinRoom(CompetitionPtr competition) override;
  Task<CompetitionsResult> AddScore(std::int64_t score, CompetitionPtr competition) override;
  Task<CompetitionsResult> UpdatePlayerState(UserParticipantState state,
                                             CompetitionPtr competition) override;
  std::optional<UserData> GetPlayerData() const override;
  std::optional<PlayerClanData> GetPlayerClanData() const override;
  void Dispose() override;

  std::vector<ServerCompetitionState> ExtractCompetitionStates(
      const vantor::Happenings& happenings, const std::vector<CompetitionRoomPtr>& rooms) const;
  static bool RoomMatchesHappening(const ICompetitionRoom& room,
                                   const CompetitionDefinition& definition,
                                   const std::optional<PlayerClanData>& playerClanData);

  // Nothing in the game sets it: definitions that fail their rules are then listed all the same.
  bool SkipValidation = false;

 private:
  template <class... Args>
  void Relay(const Event<Args...>& event, const Args&... args);

  IHappeningsMethods& _happeningsMethods;
  IUserMethods& _userMethods;
  IClanMethods& _clanMethods;
  ICompetitionEventBackend& _eventBackend;
  CompetitionRewardSerializationInfo _rewardSerializationInfo;
  ClientSettingsTextProcessor _clientSettingsTextProcessor;
  CompetitionDefinitionValidator _definitionValidator;
  bool _disposed = false;
};

}  // namespace tessary::competitions
