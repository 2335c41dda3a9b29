// The engine behind the facade: it owns the container and the handlers, routes each operation,
// and runs the update cycle, one update at a time. The auto-updater starts updates when the
// schedule is due or the server has news; the resetting handler when the player or clan changes.
#pragma once

#include <set>

#include "competitions/bots/bots_system.h"
#include "competitions/system/competition_handlers.h"
#include "competitions/system/competitions_refresher.h"
#include "foundation/motor/motor_events_provider.h"

namespace tessary::competitions {

class CompetitionsSystem;

class CompetitionsBotsUpdater final : public Owner {
 public:
  CompetitionsBotsUpdater(IBotsSystem& botsSystem,
                          CompetitionPlayerStateUpdater& playerStateUpdater)
      : _botsSystem(botsSystem), _playerStateUpdater(playerStateUpdater) {}

  // Each competition in turn; a failure of one is logged and the next goes on.
  Task<> UpdateBots(std::vector<CompetitionPtr> competitions);
  Task<> UpdateBots(CompetitionPtr competition);
  Task<float> GetOrUpdatePlayerBotsDifficulty(CompetitionPtr competition);

 private:
  IBotsSystem& _botsSystem;
  CompetitionPlayerStateUpdater& _playerStateUpdater;
};

class CompetitionsAutoUpdater final : public Owner {
 public:
  CompetitionsAutoUpdater(CompetitionsSystem& system, ICompetitionsServerPort& serverPort,
                          TimeSpan autoUpdatePeriod, IMotorEventsProvider& motorEventsProvider,
                          const IServerTimeProvider& serverTimeProvider);

  // The earliest coming stage or registration change, at the latest one period from now.
  void UpdateSchedule(const CompetitionsContainer& container);
  void ClearSchedule() { NextUpdateTime = DateTime::MaxValue(); }
  void Dispose();

  DateTime NextUpdateTime = DateTime::MinValue();
  bool PauseUpdating = false;

 private:
  void OnMotorUpdate();
  void TriggerCompetitionsUpdateDueToServerDataUpdate(ServerDataUpdateType type);
  void TriggerCompetitionsUpdate();
  Task<> UpdateCompetitions();

  CompetitionsSystem& _competitionsSystem;
  ICompetitionsServerPort& _serverPort;
  TimeSpan _autoUpdatePeriod;
  IMotorEventsProvider& _motorEventsProvider;
  const IServerTimeProvider& _serverTimeProvider;
};

class CompetitionsResettingHandler final : public Owner {
 public:
  CompetitionsResettingHandler(ICompetitionsServerPort& serverPort,
                               CompetitionsAutoUpdater& autoUpdater, CompetitionsSystem& system);
  void Dispose();

 private:
  void HandlePlayerChange(const std::optional<UserData>& player);
  void HandlePlayerClanChange();

  ICompetitionsServerPort& _serverPort;
  CompetitionsAutoUpdater& _competitionsAutoUpdater;
  CompetitionsSystem& _competitionsSystem;
};

class CompetitionsSystem final : public ICompetitionsApi, public Owner {
 public:
  // `persistence` keeps what was paid until the room holds it; none keeps it for the run only.
  CompetitionsSystem(ICompetitionsServerPort& serverPort,
                     ICompetitionExtensionFactory& competitionExtensionFactory,
                     IGameRewardCollectingPort& rewardCollectingPort, IBotsSystem& botsSystem,
                     const IServerTimeProvider& serverTimeProvider,
                     IMotorEventsProvider& motorEventsProvider, TimeSpan automaticUpdatingPeriod,
                     AppVersion applicationVersion, IPersistence* persistence = nullptr);
  ~CompetitionsSystem() override;

  const Event<const CompetitionsContainer&>& OnCompetitionsUpdated() const override {
    return _onCompetitionsUpdated;
  }
  const CompetitionsContainer& Competitions() const override { return _competitionsContainer; }

  Task<CompetitionsExpect<const CompetitionsContainer*>> Update() override;
  Task<CompetitionsResult> RegisterTo(CompetitionPtr competition) override;
  Task<CompetitionsResult> AddScore(std::int64_t score, CompetitionPtr competition) override;
  Task<CompetitionsResult> SetCustomPlayerState(std::string customJson,
                                                CompetitionPtr competition) override;
  Task<CompetitionsResult> Complete(CompetitionPtr competition) override;
  Task<CompetitionsResult> ClaimAvailableLadderRewards(CompetitionPtr competition) override;
  void Dispose() override;

  void RemoveCompetitions(const std::vector<CompetitionPtr>& competitions);
  void ClearCompetitions();

  bool HasPendingUpdate = false;
  CompetitionsAutoUpdater& AutoUpdater() { return _autoUpdater; }
  // What the system was built over, kept until the system is gone.
  void Keep(std::shared_ptr<void> part) { _kept.push_back(std::move(part)); }

 private:
  Task<CompetitionsExpect<const CompetitionsContainer*>> RunUpdate();
  Task<CompetitionsResult> Guard(Task<CompetitionsResult> operation);

  std::vector<std::shared_ptr<void>> _kept;
  ICompetitionsServerPort& _serverPort;
  Event<const CompetitionsContainer&> _onCompetitionsUpdated;
  CompetitionsContainer _competitionsContainer;
  CompetitionPlayerStateUpdater _playerStateUpdater;
  CompetitionPaymentJournal _journal;
  std::set<std::string> _paying;
  CompetitionsRefresher _refresher;
  CompetitionsRegistrator _registrator;
  CompetitionScoreSubmitter _scoreSubmitter;
  CompetitionCompletionHandler _completionHandler;
  CompetitionRewardClaimingHandler _claimingHandler;
  CompetitionsBotsUpdater _botsUpdater;
  CompetitionsAutoUpdater _autoUpdater;
  CompetitionsResettingHandler _resettingHandler;
  bool _disposed = false;
};

}  // namespace tessary::competitions
