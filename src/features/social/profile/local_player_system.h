// The player's own record as the screens see it, with his avatar and statistics, fetched again when
// it is more than a minute old, and the changes of his name and avatar.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/quenby/players/players_system.h"
#include "platform/core/time/date_time.h"

namespace tessary {
class TessaryQuestObjectiveTrackerSystem;
}  // namespace tessary

namespace tessary::vantor {
class IUserMethods;
}  // namespace tessary::vantor

namespace tessary::quenby {
class ITimeSystem;
}  // namespace tessary::quenby

namespace tessary::social {

class LocalPlayerSystem final : public Owner {
 public:
  LocalPlayerSystem(quenby::IPlayersSystem& playerSystem, vantor::IUserMethods& userMethods,
                    TessaryQuestObjectiveTrackerSystem& objectiveTracker,
                    quenby::ITimeSystem& timeSystem);

  // Without handlers, with the avatar and the statistics. Within the minute, the last answer,
  // whatever the handlers.
  quenby::CachedResultValue<quenby::Player> GetLocalPlayer(
      std::optional<std::vector<std::string>> handlers = std::nullopt);
  // A value equal to the stored one sends nothing.
  void UpdateAvatar(int avatarId);
  void UpdateUsername(const std::string& username);

  bool CurrentlyUpdatingUser() const { return _updatingAvatar || _updatingUsername; }
  bool UpdatingAvatar() const { return _updatingAvatar; }
  bool UpdatingUsername() const { return _updatingUsername; }
  // Why the server turned the last change down, as a term; empty after a change it took.
  const std::string& LastRefusal() const { return _lastRefusal; }
  static std::string RefusalTerm(std::exception_ptr failure);

  // Whenever an updating flag changes.
  Event<> OnDataUpdated;

 private:
  Task<> Send(Task<vantor::CorePlayerData> request, bool avatar);
  void SetUpdating(bool& flag, bool value);

  quenby::IPlayersSystem& _playerSystem;
  vantor::IUserMethods& _userMethods;
  TessaryQuestObjectiveTrackerSystem& _objectiveTracker;
  quenby::ITimeSystem& _timeSystem;
  std::optional<quenby::CachedResultValue<quenby::Player>> _localPlayer;
  bool _updatingAvatar = false;
  bool _updatingUsername = false;
  DateTime _lastRefreshTime = DateTime::MinValue();
  TimeSpan _refreshInterval = TimeSpan::FromMinutes(1);
  std::string _lastRefusal;
};

}  // namespace tessary::social
