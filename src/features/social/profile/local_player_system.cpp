/*
 * Holds one stored answer for the local player and sends his changes to the server. A change sets
 * its flag, awaits the request in Send, records the quest progress or the refusal, then clears the
 * flag. Both flag changes go through SetUpdating, which makes the stored answer stale and raises
 * OnDataUpdated; listeners can read the flags and LastRefusal during that event.
 */
#include "features/social/profile/local_player_system.h"

#include "app/meta/quests/quest_objective_tracker.h"
#include "backend/connector/errors.h"
#include "backend/services/user/i_user_methods.h"
#include "features/social/friends/tessary_friend_system.h"
#include "framework/quenby/time/time_system.h"

namespace tessary::social {

LocalPlayerSystem::LocalPlayerSystem(quenby::IPlayersSystem& playerSystem,
                                     vantor::IUserMethods& userMethods,
                                     TessaryQuestObjectiveTrackerSystem& objectiveTracker,
                                     quenby::ITimeSystem& timeSystem)
    : _playerSystem(playerSystem),
      _userMethods(userMethods),
      _objectiveTracker(objectiveTracker),
      _timeSystem(timeSystem) {}

quenby::CachedResultValue<quenby::Player> LocalPlayerSystem::GetLocalPlayer(
    std::optional<std::vector<std::string>> handlers) {
  const DateTime now = _timeSystem.UTCTime().UtcDateTime();
  // An answer exactly one minute old is still reused; at 61 seconds it is fetched again. The
  // MinValue that SetUpdating stores makes the age far exceed the minute, which forces a fetch.
  if (!_localPlayer || now - _lastRefreshTime > _refreshInterval) {
    if (!handlers) {
      handlers = {std::string(TessaryAvatarImagePropertyHandler::Key),
                  std::string(TessaryFriendStatisticsPropertyHandler::Key)};
    }
    _lastRefreshTime = now;
    // From the server: the players' cache keeps the record for a day, and would neither load the
    // handlers' values nor show a change made on another device.
    _localPlayer = _playerSystem.GetPlayer(_userMethods.GetUserId(), *handlers,
                                           quenby::FetchPolicy::FetchAlways);
  }
  return *_localPlayer;
}

void LocalPlayerSystem::UpdateAvatar(int avatarId) {
  if (avatarId == _userMethods.CorePlayerData().GetAvatarId()) return;
  SetUpdating(_updatingAvatar, true);
  Send(_userMethods.RequestUpdateUser({{"avatarId2", avatarId}}), true).Forget();
}

void LocalPlayerSystem::UpdateUsername(const std::string& username) {
  if (username == _userMethods.CorePlayerData().GetUsernameForTag()) return;
  SetUpdating(_updatingUsername, true);
  Send(_userMethods.RequestUpdateUsername(username), false).Forget();
}

// A refused change clears its flag too, so that the screen leaves its waiting state and can say
// why. Only a change that the server took counts for the quests.
Task<> LocalPlayerSystem::Send(Task<vantor::CorePlayerData> request, bool avatar) {
  std::string refusal;
  try {
    co_await request;
    _objectiveTracker.UpdateObjective(avatar
                                          ? TessaryQuestObjectiveTypes::Type::change_profile_picture
                                          : TessaryQuestObjectiveTypes::Type::change_username,
                                      1);
  } catch (const OperationCanceled&) {
    throw;
  } catch (...) {
    refusal = RefusalTerm(std::current_exception());
  }
  // Stored before SetUpdating, because the event raised there lets LocalPlayerService read
  // LastRefusal at once. A success stores the empty string and so clears an earlier refusal.
  _lastRefusal = std::move(refusal);
  SetUpdating(avatar ? _updatingAvatar : _updatingUsername, false);
}

// Rethrows the stored exception to sort it by type. A request exception that matches neither
// server error falls out of its handler and shares the general term with other kinds of exception.
std::string LocalPlayerSystem::RefusalTerm(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const vantor::VantorRequestException& refused) {
    if (refused.IsServerError("invalid username")) return "profile_name_invalid";
    if (refused.IsServerError(orbell::ServerError::kUserAlreadyExists)) return "profile_name_taken";
  } catch (...) {
  }
  return "profile_update_failed";
}

// The event comes last, so a listener that calls GetLocalPlayer from it sees the new flag and
// causes a new fetch.
void LocalPlayerSystem::SetUpdating(bool& flag, bool value) {
  flag = value;
  _lastRefreshTime = DateTime::MinValue();
  OnDataUpdated.Raise();
}

}  // namespace tessary::social
