// Lets the bots take the initiative: plans challenges and rematch offers, turns them into
// invitations when their time comes, and removes what has waited too long. The plan follows the
// device's clock, as its notifications do; expiry follows the games' own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/meta/async_games/async_games_model.h"
#include "foundation/motor/motor_events_provider.h"

namespace tessary {

struct PersistedChallenges {
  struct Challenge {
    std::string Date;
    // Only a rematch has them: a challenge's bot is chosen when it comes due.
    std::optional<std::string> OpponentId;
    std::optional<std::string> OpponentName;

    static constexpr std::string_view kDateFormat = "yyyy-MM-dd HH:mm:ss";

    // One that is not written exactly so is long overdue.
    DateTime GetDate() const;
    void SetDate(DateTime date) { Date = date.ToString(kDateFormat); }
    void SetOpponent(const AsyncGameModel& game);
    bool operator==(const Challenge&) const = default;
    void Describe(Fields& f);
  };

  std::vector<Challenge> Challenges;
  std::vector<Challenge> Rematches;

  bool operator==(const PersistedChallenges&) const = default;
  void Describe(Fields& f);
};

class AsyncGamesScheduler final : public Owner {
 public:
  AsyncGamesScheduler(AsyncGamesModel& games, AsyncGamesConfig& config,
                      IMotorEventsProvider& motorEvents,
                      device::LocalNotificationsController& notifications,
                      CoreMetaProgressionUserStateModel& progression);

  // Runs by itself every ten seconds, and whenever the game comes or goes.
  void UpdateChallenges();

  int GetNumScheduledChallenges() const;
  int GetNumScheduledRematches() const;
  int GetNumActiveChallenges() const { return _games.GetInviteGamesCount(); }
  bool CanSendMatchInvitations() const;

  // The game is back in front, or a bot that went offline has left an invitation.
  Event<> OnUpdated;

 private:
  using Challenge = PersistedChallenges::Challenge;
  using ChallengeList = std::vector<Challenge> PersistedChallenges::*;

  Task<> Run();
  Task<> ExpireOnceServerTimeIsKnown();
  void OnForegroundChanged(bool isInFront);

  void TryCreateChallengesAndRematchesFromScheduled();
  void TryScheduleChallenges();
  void TryScheduleRematches();
  void ValidateScheduledRematches();
  AsyncGames GetAllRematchableGames() const;
  // Plans these after the last of that list, each by the interval of its place in it.
  void Append(ChallengeList list, std::vector<Challenge> entries,
              const std::vector<AsyncGamesData::MinuteRange>& intervals);
  void Store(PersistedChallenges schedule);

  void TryExpireChallenges();
  void TryExpireGames();
  void TryAddNewChallenge();
  void RegisterChallengeLocalNotifications();

  AsyncGamesModel& _games;
  AsyncGamesConfig& _config;
  IMotorEventsProvider& _motorEvents;
  device::LocalNotificationsController& _notifications;
  CoreMetaProgressionUserStateModel& _progression;

  FilePersistence _persistence{GameRecordsDirectory()};
  // Absent until one has been stored.
  std::optional<PersistedChallenges> _schedule;
};

}  // namespace tessary
