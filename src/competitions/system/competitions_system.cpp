/*
 * Joins the parts of the competitions engine and decides when they run. CompetitionsAutoUpdater
 * starts an update at a scheduled time or on news from the server, CompetitionsResettingHandler
 * after a change of player or clan. CompetitionsSystem::Update lets one update run at a time:
 * refresh, finishing of paid completions, automatic registration, bots, the next schedule and then
 * the event. The player's operations run through Guard, which makes a failed result of an
 * exception but lets a cancellation pass. The container is the state that they share.
 */
#include "competitions/system/competitions_system.h"

#include <fmt/format.h>

#include <stdexcept>

#include "competitions/utilities/competitions_logger.h"
#include "platform/core/async/waits.h"

namespace tessary::competitions {

// Bots.

Task<> CompetitionsBotsUpdater::UpdateBots(std::vector<CompetitionPtr> competitions) {
  for (const CompetitionPtr& competition : competitions) {
    try {
      co_await UpdateBots(competition);
    } catch (const OperationCanceled&) {
      // A cancellation is no fault of one competition, so it ends the whole pass, while other
      // exceptions are logged and the next competition gets its turn.
      throw;
    } catch (...) {
      CompetitionsLogger::LogException(std::current_exception());
    }
  }
}

Task<> CompetitionsBotsUpdater::UpdateBots(CompetitionPtr competition) {
  const CompetitionDefinition& definition = competition->Definition();
  // Bots need a configuration, a board to stand on, a started competition and a registered player.
  // A finished competition passes this test too.
  if (!definition.BotsConfiguration || !competition->GetLeaderboard() ||
      competition->Stage() == CompetitionStage::Scheduled ||
      competition->RegistrationStatus() != RegistrationStatus::Registered)
    co_return;
  const float factor = co_await GetOrUpdatePlayerBotsDifficulty(competition);
  _botsSystem.UpdateBots(*definition.BotsConfiguration, *competition->GetLeaderboard(), definition,
                         factor);
}

Task<float> CompetitionsBotsUpdater::GetOrUpdatePlayerBotsDifficulty(CompetitionPtr competition) {
  // A stored factor wins, so that the difficulty stays the same through the competition; the
  // extension is asked just while none is stored.
  if (const auto stored = competition->Player()->State.BotsDifficultyFactor) co_return *stored;
  const float factor = competition->CompetitionExtension().GetPlayerBotsDifficultyFactor();
  // A failed store is asked again at the next update; the factor serves meanwhile.
  co_await _playerStateUpdater.SetBotsDifficultyFactor(factor, competition);
  co_return factor;
}

// The schedule.

CompetitionsAutoUpdater::CompetitionsAutoUpdater(CompetitionsSystem& system,
                                                 ICompetitionsServerPort& serverPort,
                                                 TimeSpan autoUpdatePeriod,
                                                 IMotorEventsProvider& motorEventsProvider,
                                                 const IServerTimeProvider& serverTimeProvider)
    : _competitionsSystem(system),
      _serverPort(serverPort),
      _autoUpdatePeriod(autoUpdatePeriod),
      _motorEventsProvider(motorEventsProvider),
      _serverTimeProvider(serverTimeProvider) {
  // Subscribed in the body, when all the references that the handlers use are set.
  _motorEventsProvider.OnUpdate.Subscribe(*this, &CompetitionsAutoUpdater::OnMotorUpdate);
  _serverPort.OnServerDataUpdated.Subscribe(
      *this, &CompetitionsAutoUpdater::TriggerCompetitionsUpdateDueToServerDataUpdate);
}

void CompetitionsAutoUpdater::Dispose() {
  // Without this, a frame or a server event could still start an update on a system that has been
  // disposed.
  _motorEventsProvider.OnUpdate.Unsubscribe(*this);
  _serverPort.OnServerDataUpdated.Unsubscribe(*this);
}

namespace {

// The moment at which the refresher will judge the competition differently. For a finished one
// this is the claim end, when it leaves the container.
DateTime NextStageChange(const Competition& competition) {
  const CompetitionDefinition& definition = competition.Definition();
  switch (competition.Stage()) {
    case CompetitionStage::Scheduled:
      return definition.StartTimeUtc;
    case CompetitionStage::Running:
      return definition.EndTimeUtc;
    case CompetitionStage::Finished:
      return definition.EndClaimTimeUtc;
  }
  // Each case above returns, so this is reached just by a value that none of them names.
  throw std::out_of_range("stage: not a competition stage");
}

DateTime NextRegistrationChange(const Competition& competition) {
  const CompetitionDefinition& definition = competition.Definition();
  switch (competition.RegistrationStatus()) {
    case RegistrationStatus::NotStarted:
      return definition.RegistrationStartTimeUtc;
    case RegistrationStatus::Open:
      return definition.RegistrationEndTimeUtc;
    case RegistrationStatus::Registered:
    case RegistrationStatus::Ended:
      // Time alone no longer changes these two, and MaxValue cannot win the comparison in
      // UpdateSchedule.
      return DateTime::MaxValue();
  }
  throw std::out_of_range("registrationStatus: not a registration status");
}

}  // namespace

// Picks the earliest coming change, but no later than one period from now. At 12:00 with a period
// of 10 minutes, a start at 12:04 and an open registration that ends at 12:02 give 12:02; without
// them it would be 12:10.
void CompetitionsAutoUpdater::UpdateSchedule(const CompetitionsContainer& container) {
  const DateTime now = _serverTimeProvider.CurrentServerTimeUtc();
  DateTime earliest = DateTime::MaxValue();
  for (const auto& [id, competition] : container) {
    // A change that has passed already is no reason to update again: the period stands in.
    for (const DateTime change :
         {NextStageChange(*competition), NextRegistrationChange(*competition)}) {
      if (change > now && change < earliest) earliest = change;
    }
  }
  // Subtracts before it adds, since now plus a very long period would run past MaxValue. Such a
  // period leaves the coming changes as the only reason for a timed update.
  const DateTime periodic = DateTime::MaxValue() - now > _autoUpdatePeriod ? now + _autoUpdatePeriod
                                                                           : DateTime::MaxValue();
  NextUpdateTime = std::min(earliest, periodic);
  CompetitionsLogger::Log(fmt::format("Next auto update will be at {} UTC ({} Local)",
                                      NextUpdateTime.ToString(),
                                      NextUpdateTime.ToLocalTime().ToString()));
}

void CompetitionsAutoUpdater::OnMotorUpdate() {
  // Runs each frame. The pause flag keeps frames from starting a second update while one is on its
  // way.
  if (PauseUpdating || NextUpdateTime > _serverTimeProvider.CurrentServerTimeUtc()) return;
  CompetitionsLogger::Log("Updating Competitions triggered by update period");
  TriggerCompetitionsUpdate();
}

// The type decides just the log line. The pause flag is not asked here: news that arrives during
// an update starts another, which waits its turn in CompetitionsSystem::Update.
void CompetitionsAutoUpdater::TriggerCompetitionsUpdateDueToServerDataUpdate(
    ServerDataUpdateType type) {
  switch (type) {
    case ServerDataUpdateType::Happenings:
      CompetitionsLogger::Log("Updating Competitions triggered by happenings update");
      break;
    case ServerDataUpdateType::Rooms:
      CompetitionsLogger::Log("Updating Competitions triggered by rooms push notification");
      break;
    default:
      CompetitionsLogger::Log("Updating Competitions triggered by server data update");
  }
  TriggerCompetitionsUpdate();
}

void CompetitionsAutoUpdater::TriggerCompetitionsUpdate() {
  // Set before the update starts, because NextUpdateTime stays in the past until the update is
  // through, and the next frame would start another.
  PauseUpdating = true;
  UpdateCompetitions().Forget();
}

Task<> CompetitionsAutoUpdater::UpdateCompetitions() {
  const auto result = co_await _competitionsSystem.Update();
  if (result.HasFailed()) {
    CompetitionsLogger::LogWarning(
        fmt::format("Auto Updating has failed with error: {}", result.Error()->ToString()));
    // A successful run has set the schedule itself. A failed one may have left the old, passed
    // time in place, which would start an update again at the next frame instead of after a wait.
    UpdateSchedule(_competitionsSystem.Competitions());
  }
  // Lifted after the schedule has moved on, so that the next frame compares with the new time.
  PauseUpdating = false;
}

// Player and clan changes.

CompetitionsResettingHandler::CompetitionsResettingHandler(ICompetitionsServerPort& serverPort,
                                                           CompetitionsAutoUpdater& autoUpdater,
                                                           CompetitionsSystem& system)
    : _serverPort(serverPort), _competitionsAutoUpdater(autoUpdater), _competitionsSystem(system) {
  _serverPort.OnPlayerChanged.Subscribe(*this, &CompetitionsResettingHandler::HandlePlayerChange);
  _serverPort.OnPlayerClanChanged.Subscribe(*this, [this] { HandlePlayerClanChange(); });
}

void CompetitionsResettingHandler::Dispose() {
  _serverPort.OnPlayerChanged.Unsubscribe(*this);
  _serverPort.OnPlayerClanChanged.Unsubscribe(*this);
}

void CompetitionsResettingHandler::HandlePlayerChange(const std::optional<UserData>& player) {
  // Cleared before the login check, so that a logout empties the container too, and a new player
  // does not see the previous one's competitions while the update runs.
  _competitionsSystem.ClearCompetitions();
  _competitionsAutoUpdater.ClearSchedule();
  if (!player) return;
  CompetitionsLogger::Log("Updating Competitions triggered by new player login.");
  _competitionsSystem.Update().Forget();
}

void CompetitionsResettingHandler::HandlePlayerClanChange() {
  // Collected first, because RemoveCompetitions changes the container that this loop walks
  // through.
  std::vector<CompetitionPtr> clanBased;
  for (const auto& [id, competition] : _competitionsSystem.Competitions()) {
    if (competition->Definition().ParticipationType == ParticipationType::ClanBased)
      clanBased.push_back(competition);
  }
  if (clanBased.empty()) return;
  CompetitionsLogger::Log("Updating Competitions triggered by change in player clan.");
  // Removed rather than left for the refresh to update in place, so that they are built anew for
  // the new clan.
  _competitionsSystem.RemoveCompetitions(clanBased);
  _competitionsSystem.Update().Forget();
}

// The system.

CompetitionsSystem::CompetitionsSystem(
    ICompetitionsServerPort& serverPort, ICompetitionExtensionFactory& competitionExtensionFactory,
    IGameRewardCollectingPort& rewardCollectingPort, IBotsSystem& botsSystem,
    const IServerTimeProvider& serverTimeProvider, IMotorEventsProvider& motorEventsProvider,
    TimeSpan automaticUpdatingPeriod, AppVersion applicationVersion, IPersistence* persistence)
    : _serverPort(serverPort),
      _playerStateUpdater(serverPort),
      _journal(persistence),
      _refresher(serverPort, competitionExtensionFactory, *this, _competitionsContainer,
                 applicationVersion, serverTimeProvider),
      _registrator(serverPort, _playerStateUpdater),
      _scoreSubmitter(serverPort),
      _completionHandler(rewardCollectingPort, _competitionsContainer, _playerStateUpdater,
                         _journal, _paying),
      _claimingHandler(rewardCollectingPort, _playerStateUpdater, _journal, _paying),
      _botsUpdater(botsSystem, _playerStateUpdater),
      _autoUpdater(*this, serverPort, automaticUpdatingPeriod, motorEventsProvider,
                   serverTimeProvider),
      _resettingHandler(serverPort, _autoUpdater, *this) {}

// Dispose goes first, so that the event sources are detached before the rest is taken down. After
// an earlier Dispose this call does nothing.
CompetitionsSystem::~CompetitionsSystem() {
  Dispose();
  EndLifetime();
  // The parts were kept in the order they were built on one another.
  while (!_kept.empty()) _kept.pop_back();
}

Task<CompetitionsExpect<const CompetitionsContainer*>> CompetitionsSystem::Update() {
  // A second caller does not share the running update's answer but waits and then runs its own, so
  // its result reflects what the server says after the call.
  co_await WaitWhile([this] { return HasPendingUpdate; });
  HasPendingUpdate = true;
  CompetitionsExpect<const CompetitionsContainer*> result;
  try {
    result = co_await RunUpdate();
  } catch (const OperationCanceled&) {
    // The flag must fall on this way out as well, or each later Update would wait for ever.
    HasPendingUpdate = false;
    throw;
  } catch (...) {
    CompetitionsLogger::LogException(std::current_exception());
    // Callers that look at the result need no handler of their own for errors other than a
    // cancellation.
    result = CompetitionsExpect<const CompetitionsContainer*>::AsFailure(
        MakeError<ExceptionError>(std::current_exception()));
  }
  HasPendingUpdate = false;
  co_return result;
}

Task<CompetitionsExpect<const CompetitionsContainer*>> CompetitionsSystem::RunUpdate() {
  const auto refreshed = co_await _refresher.RefreshCompetitions();
  // A failed refresh skips the schedule and the event, so listeners are not told of an update that
  // brought nothing.
  if (refreshed.HasFailed()) co_return refreshed;
  // A completion whose payment went out before the last run ended is finished now: its claim
  // would otherwise be offered again, and pay nothing.
  for (const CompetitionPtr& competition : _competitionsContainer.All()) {
    // The journal entry is the sign of a payment already made. Guard keeps one failing completion
    // from ending the update, and its result is left aside.
    if (competition->Player() &&
        _journal.Find(CompetitionPaymentJournal::LeaderboardKey(competition->Player()->UserId(),
                                                                competition->Definition().Id)))
      co_await Guard(_completionHandler.Complete(competition));
  }
  // Goes before the bots, because UpdateBots passes over competitions for which the player is not
  // registered.
  co_await _registrator.ProcessAutoRegistration(_competitionsContainer.All());
  co_await _botsUpdater.UpdateBots(_competitionsContainer.All());
  // Reads the registration status and the stage of each competition, so it follows the steps that
  // may change them.
  _autoUpdater.UpdateSchedule(_competitionsContainer);
  // Raised last, so that listeners find the container with registrations, bots and schedule done.
  _onCompetitionsUpdated.Raise(_competitionsContainer);
  co_return CompetitionsExpect<const CompetitionsContainer*>::AsSuccess(&_competitionsContainer);
}

// The co_await must stay inside the try: handing the task on unawaited would let its exception
// surface in the caller, past these handlers.
Task<CompetitionsResult> CompetitionsSystem::Guard(Task<CompetitionsResult> operation) {
  try {
    co_return co_await operation;
  } catch (const OperationCanceled&) {
    throw;
  } catch (...) {
    CompetitionsLogger::LogException(std::current_exception());
    co_return Failed(MakeError<ExceptionError>(std::current_exception()));
  }
}

Task<CompetitionsResult> CompetitionsSystem::RegisterTo(CompetitionPtr competition) {
  // The pointer is copied, not moved, since the bots need the competition afterwards.
  const CompetitionsResult result = co_await Guard(_registrator.RegisterTo(competition));
  if (result.HasSucceeded()) {
    try {
      // Fills in the bots at once instead of at the next update. An exception here becomes the
      // result, though the registration itself has gone through by then.
      co_await _botsUpdater.UpdateBots(competition);
    } catch (const OperationCanceled&) {
      throw;
    } catch (...) {
      CompetitionsLogger::LogException(std::current_exception());
      co_return Failed(MakeError<ExceptionError>(std::current_exception()));
    }
  }
  co_return result;
}

Task<CompetitionsResult> CompetitionsSystem::AddScore(std::int64_t score,
                                                      CompetitionPtr competition) {
  return Guard(_scoreSubmitter.AddScore(score, std::move(competition)));
}

Task<CompetitionsResult> CompetitionsSystem::SetCustomPlayerState(std::string customJson,
                                                                  CompetitionPtr competition) {
  return Guard(
      _playerStateUpdater.SetPlayerCustomData(std::move(customJson), std::move(competition)));
}

Task<CompetitionsResult> CompetitionsSystem::Complete(CompetitionPtr competition) {
  return Guard(_completionHandler.Complete(std::move(competition)));
}

Task<CompetitionsResult> CompetitionsSystem::ClaimAvailableLadderRewards(
    CompetitionPtr competition) {
  return Guard(_claimingHandler.ClaimAvailableLadderRewards(std::move(competition)));
}

// Raises one event for the whole batch, after the last removal, so that listeners do not see a
// half-emptied container.
void CompetitionsSystem::RemoveCompetitions(const std::vector<CompetitionPtr>& competitions) {
  for (const CompetitionPtr& competition : competitions) {
    competition->Dispose();
    _competitionsContainer.RemoveById(competition->Definition().Id);
  }
  _onCompetitionsUpdated.Raise(_competitionsContainer);
}

void CompetitionsSystem::ClearCompetitions() {
  // Disposed while the container still lists them, as Clear drops its pointers to them.
  for (const CompetitionPtr& competition : _competitionsContainer.All()) competition->Dispose();
  _competitionsContainer.Clear();
  _onCompetitionsUpdated.Raise(_competitionsContainer);
}

void CompetitionsSystem::Dispose() {
  // The exchange sets the flag and gives its old value, so a second call, such as the
  // destructor's, returns at once.
  if (std::exchange(_disposed, true)) return;
  // The handler and the auto updater leave the events first, so that nothing below can make them
  // start an update.
  _resettingHandler.Dispose();
  _autoUpdater.Dispose();
  for (const CompetitionPtr& competition : _competitionsContainer.All()) competition->Dispose();
  _competitionsContainer.Clear();
  // Follows the unsubscribing above, which still uses the port's events.
  _serverPort.Dispose();
  // Listeners are let go without a last event, unlike in ClearCompetitions, so they are not called
  // while the system is going down.
  _onCompetitionsUpdated.Clear();
}

}  // namespace tessary::competitions
