/*
 * Keeps a stored plan of dated challenges and rematches and works it off in a loop. Each round
 * first turns due entries into invitations through the games model, then tops the plan up to the
 * number of configured intervals, or empties it when the player has too many playable games. Once
 * loaded, the plan in _schedule is replaced only through Store, which also persists it. Old
 * invitations and games are removed apart from that loop, once the server's time is known and
 * whenever the game returns to the front.
 */
#include "app/meta/async_games/async_games_scheduler.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "app/shell/time/time_utility.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "device/notifications/local_notifications_controller.h"
#include "platform/core/random/random.h"
#include "platform/core/time/clock.h"
#include "platform/engine/terms/terms.h"

namespace tessary {
namespace {

using State = AsyncGameModel::State;
using Texts = std::vector<std::string>;

constexpr std::string_view kKey = "AsyncGamesScheduler";
constexpr auto kRunnerInterval = 10s;
// So that the invitation is due when its notification is tapped.
constexpr auto kNotificationDelay = 10s;

// Nothing is, for as long as there is only the device's clock to go by.
bool IsOlderThan(std::optional<DateTime> time, double minutes) {
  // A game without a time is not old either. The limit itself does not count: with 60 minutes, a
  // game of exactly 60 stays.
  return time && TimeUtility::FollowsServer() &&
         (TimeUtility::GetCurrentServerTimeAsLocal() - *time).TotalMinutes() > minutes;
}

// Keys without a text are left out, and the fallback serves only when none has one: of three keys
// with one translated, the result is that single text.
Texts GetTranslations(const Texts& keys, const Texts& fallback) {
  Texts texts;
  for (const std::string& key : keys) {
    if (const std::string* text = Terms::Current().Find(key); text && !text->empty())
      texts.push_back(*text);
  }
  return texts.empty() ? fallback : texts;
}

}  // namespace

// The text must come out the same when it is read and written back, so a month without its leading
// zero is refused even if it parses. The default date lies before now, which makes such an entry
// due at the next update instead of blocking the plan.
DateTime PersistedChallenges::Challenge::GetDate() const {
  const std::optional<DateTime> date = DateTime::TryParse(Date);
  return date && date->ToString(kDateFormat) == Date ? *date : DateTime();
}

// The id makes the invitation later; the name is kept beside it so that the notification can be
// worded without looking up the game.
void PersistedChallenges::Challenge::SetOpponent(const AsyncGameModel& game) {
  OpponentId = game.OpponentId();
  OpponentName = game.OpponentName;
}

void PersistedChallenges::Challenge::Describe(Fields& f) {
  f("Date", Date)("OpponentId", OpponentId)("OpponentName", OpponentName);
}

void PersistedChallenges::Describe(Fields& f) {
  f("Challenges", Challenges)("Rematches", Rematches);
}

// The plan is read from _persistence among the initialisers, so that member must stay declared
// before _schedule.
AsyncGamesScheduler::AsyncGamesScheduler(AsyncGamesModel& games, AsyncGamesConfig& config,
                                         IMotorEventsProvider& motorEvents,
                                         device::LocalNotificationsController& notifications,
                                         CoreMetaProgressionUserStateModel& progression)
    : _games(games),
      _config(config),
      _motorEvents(motorEvents),
      _notifications(notifications),
      _progression(progression),
      _schedule(_persistence.TryGet<PersistedChallenges>(kKey)) {
  _games.BotWentOffline.Subscribe(*this, &AsyncGamesScheduler::TryAddNewChallenge);
  Run().Forget();
}

Task<> AsyncGamesScheduler::Run() {
  co_await _config.WaitForUpdatedSettings();
  _motorEvents.OnApplicationFocusChanged.Subscribe(*this,
                                                   &AsyncGamesScheduler::OnForegroundChanged);
  _motorEvents.OnApplicationPauseChanged.Subscribe(
      *this, [this](bool paused) { OnForegroundChanged(!paused); });
  _notifications.OnWillScheduleNotifications.Subscribe(
      *this, &AsyncGamesScheduler::RegisterChallengeLocalNotifications);

  // Not awaited: the wait for the server's time may be long, and planning goes by the device's
  // clock and need not stand still for it.
  ExpireOnceServerTimeIsKnown().Forget();
  while (true) {
    UpdateChallenges();
    co_await Delay(kRunnerInterval);
  }
}

// Before the server's time is followed IsOlderThan finds nothing old, so an earlier pass would
// remove nothing.
Task<> AsyncGamesScheduler::ExpireOnceServerTimeIsKnown() {
  co_await WaitUntil(TimeUtility::FollowsServer);
  TryExpireChallenges();
  TryExpireGames();
}

void AsyncGamesScheduler::OnForegroundChanged(bool isInFront) {
  UpdateChallenges();
  if (!isInFront) return;
  TryExpireChallenges();
  TryExpireGames();
  OnUpdated.Raise();
}

void AsyncGamesScheduler::UpdateChallenges() {
  if (!_games.IsEnabled()) return;
  // Due entries leave the plan first, so that their places are free when it is topped up below.
  TryCreateChallengesAndRematchesFromScheduled();
  // What was not yet due is dropped, and with it the notifications that would have announced it.
  if (!CanSendMatchInvitations()) return Store({});
  TryScheduleChallenges();
  TryScheduleRematches();
  ValidateScheduledRematches();
}

int AsyncGamesScheduler::GetNumScheduledChallenges() const {
  return _schedule ? static_cast<int>(_schedule->Challenges.size()) : 0;
}

int AsyncGamesScheduler::GetNumScheduledRematches() const {
  return _schedule ? static_cast<int>(_schedule->Rematches.size()) : 0;
}

bool AsyncGamesScheduler::CanSendMatchInvitations() const {
  // The limit itself still allows invitations: with a limit of 2, the third playable game stops
  // them.
  return _games.GetPlayableGamesCount() <= _config.Settings().MaxPlayableGamesForInviteScheduling;
}

void AsyncGamesScheduler::TryCreateChallengesAndRematchesFromScheduled() {
  if (!_schedule) return;
  PersistedChallenges later;
  std::vector<Challenge> due;
  for (const auto list : {&PersistedChallenges::Challenges, &PersistedChallenges::Rematches}) {
    for (const Challenge& entry : *_schedule.*list)
      (entry.GetDate() < Clock::Now() ? due : later.*list).push_back(entry);
  }
  // The shortened plan is stored before any invitation is made, so an entry cannot come due twice
  // if the making of one is interrupted or leads back here. The due entries are copies, since
  // Store replaces the plan that they came from.
  Store(std::move(later));
  for (const Challenge& entry : due) _games.CreateInvitation(entry.OpponentId);
}

void AsyncGamesScheduler::TryScheduleChallenges() {
  const AsyncGamesData& config = _config.Settings();
  if (_progression.PlayedLevels() < config.ForcedTrainerBotGames) return;
  // Open invitations take up places too: with three intervals, one challenge planned and one
  // invitation open, one more is planned. The sizes are signed, so an excess gives a negative
  // count and plans nothing.
  const auto count = std::ssize(config.ChallengeIntervals) - GetNumScheduledChallenges() -
                     GetNumActiveChallenges();
  if (count > 0) {
    Append(&PersistedChallenges::Challenges, std::vector<Challenge>(count),
           config.ChallengeIntervals);
  }
}

void AsyncGamesScheduler::TryScheduleRematches() {
  const AsyncGamesData& config = _config.Settings();
  const AsyncGames candidates = GetAllRematchableGames();
  const auto freeIntervals = std::ssize(config.RematchIntervals) - GetNumScheduledRematches();
  // Invitations beyond the challenges' places use up the rematches' places. With two free rematch
  // intervals, three challenge intervals, one challenge planned and three invitations open, room
  // is 2 + 3 - 1 - 3 = 1.
  const auto room = freeIntervals + std::ssize(config.ChallengeIntervals) -
                    GetNumScheduledChallenges() - GetNumActiveChallenges();
  // The bound by freeIntervals is needed even when there is more room, because Append looks up an
  // interval for each place in the list and throws beyond the last.
  const auto count = std::min({std::ssize(candidates), room, freeIntervals});
  if (count <= 0) return;

  std::vector<Challenge> rematches(count);
  for (std::size_t i = 0; i < rematches.size(); ++i) {
    rematches[i].SetOpponent(*candidates[i]);
    // A count above zero keeps this game out of GetAllRematchableGames, so it brings one offer and
    // not one each round.
    ++candidates[i]->RematchInvitationsSent;
  }
  Append(&PersistedChallenges::Rematches, std::move(rematches), config.RematchIntervals);
}

void AsyncGamesScheduler::Append(ChallengeList list, std::vector<Challenge> entries,
                                 const std::vector<AsyncGamesData::MinuteRange>& intervals) {
  // Works on a copy, so _schedule stays absent throughout the loop when there was no plan before.
  PersistedChallenges schedule = _schedule.value_or(PersistedChallenges());
  std::vector<Challenge>& planned = schedule.*list;
  for (Challenge& entry : entries) {
    // The entries of the very first plan all count from now.
    const DateTime from = _schedule && !planned.empty() ? planned.back().GetDate() : Clock::Now();
    // The interval goes by the place in the list, not by the entry's number in this call. With one
    // entry already planned for 12:00 and a second interval of 30 to 40 minutes, a draw of 35
    // plans the new one for 12:35.
    const auto [min, max] = intervals.at(planned.size());
    entry.SetDate(from.AddMinutes(Random::Shared().Range(min, max)));
    planned.push_back(std::move(entry));
  }
  Store(std::move(schedule));
}

// A rematch from a bot that the player is already playing again goes to another, or is dropped.
void AsyncGamesScheduler::ValidateScheduledRematches() {
  // Goes backwards, so that erasing an entry does not shift those still to be checked.
  for (int i = GetNumScheduledRematches() - 1; i >= 0; --i) {
    if (!_games.HasActiveGameWithOpponent(_schedule->Rematches[i].OpponentId.value_or("")))
      continue;
    PersistedChallenges schedule = *_schedule;
    if (const AsyncGames others = GetAllRematchableGames(); others.empty()) {
      schedule.Rematches.erase(schedule.Rematches.begin() + i);
    } else {
      schedule.Rematches[i].SetOpponent(*Random::Shared().Pick(others));
    }
    // Stored within the loop, so that the next search already counts this replacement as taken and
    // does not pick the same bot again.
    Store(std::move(schedule));
  }
}

// Running games come first in the list, so only a bot's first game counts.
AsyncGames AsyncGamesScheduler::GetAllRematchableGames() const {
  std::set<std::string> taken{std::string(kTrainerBotId)};
  if (_schedule) {
    for (const Challenge& rematch : _schedule->Rematches)
      taken.insert(rematch.OpponentId.value_or(""));
  }
  AsyncGames games;
  for (const AsyncGamePtr& game : _games.GetAllGames()) {
    // The insertion must come first in the condition: a running game has to claim its bot although
    // it fails the other tests, or an older finished game with that bot would be offered.
    if (taken.insert(game->OpponentId()).second && game->CurrentState == State::GameOver &&
        game->RematchInvitationsSent == 0)
      games.push_back(game);
  }
  return games;
}

void AsyncGamesScheduler::Store(PersistedChallenges schedule) {
  // Most rounds change nothing, and this spares them the write. An absent plan differs from an
  // empty one, so the first empty plan is stored.
  if (_schedule == schedule) return;
  _persistence.Put(kKey, schedule);
  _schedule = std::move(schedule);
}

void AsyncGamesScheduler::TryExpireChallenges() {
  const auto config = _config.Snapshot();
  if (!config->ShouldExpireChallenges) return;
  // GetAllGames hands out a list of its own, so removing a game does not disturb the walk.
  for (const AsyncGamePtr& game : _games.GetAllGames()) {
    if (game->CurrentState == State::NewInvite &&
        IsOlderThan(game->GetGameCreationTime(), config->ChallengeExpiryMinutes))
      _games.RemoveGame(game);
  }
}

void AsyncGamesScheduler::TryExpireGames() {
  const AsyncGamesData& config = _config.Settings();
  if (!config.ShouldExpireGames) return;
  AsyncGames expired;
  for (const AsyncGamePtr& game : _games.GetAllGames()) {
    // Age counts from the bot's move, so a long game does not expire while the player keeps
    // answering.
    if (game->CurrentState == State::PlayerTurn &&
        IsOlderThan(game->GetBotMove(), config.GameExpiryMinutes))
      expired.push_back(game);
  }
  if (!expired.empty()) _games.RemoveGames(expired);
}

void AsyncGamesScheduler::TryAddNewChallenge() {
  // A negative limit means no limit, and zero turns this off.
  const int limit = _config.Settings().TimesToAddChallengeWhenBotGoesOffline;
  if (!_schedule ||
      (limit >= 0 && _progression.GetTimesAddedChallengeWhenBotGoesOffline() >= limit))
    return;

  _progression.IncreaseTimesAddedChallengeWhenBotGoesOffline();
  // The count above goes up even when this test then makes no invitation. The bot is left for the
  // model to choose.
  if (GetNumActiveChallenges() == 0 && GetNumScheduledChallenges() <= 1) {
    _games.CreateInvitation(std::nullopt);
    OnUpdated.Raise();
  }
}

void AsyncGamesScheduler::RegisterChallengeLocalNotifications() {
  if (!_games.IsEnabled() || !_schedule) return;
  // Brings the plan up to date first, so that overdue entries become invitations instead of being
  // announced. Store never makes the plan absent again, so the check above still holds afterwards.
  UpdateChallenges();

  // One count across both lists: a rematch's notification must not take the key of a challenge's.
  int counter = 0;
  const auto announce = [&](const std::vector<Challenge>& entries, const Texts& texts) {
    for (const Challenge& entry : entries) {
      const TimeSpan wait = entry.GetDate() - Clock::Now();
      if (texts.empty() || wait <= TimeSpan::Zero()) continue;
      std::string body = Random::Shared().Pick(texts);
      if (entry.OpponentName) body = ReplaceAll(body, "{OpponentName}", *entry.OpponentName);
      _notifications.RegisterLocalNotification({.Key = fmt::format("BotChallenge{}", counter++),
                                                .Title = "Tessary",
                                                .Body = std::move(body),
                                                .TriggerTime = wait + kNotificationDelay,
                                                .Badge = 1});
    }
  };
  const AsyncGamesData& config = _config.Settings();
  announce(_schedule->Challenges,
           GetTranslations(config.ChallengedNotificationKeys, config.ChallengedNotifications));
  announce(_schedule->Rematches,
           GetTranslations(config.RematchNotificationKeys, config.RematchNotifications));
}

}  // namespace tessary
