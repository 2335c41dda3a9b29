// The collection leaderboard: the collected amount of one item is the player's score against the
// others; the first items join the player, the standings popup shows the ranks, and after the end
// the claim pays the rewards of the player's rank and completes the competition.
#pragma once

#include <memory>
#include <optional>

#include "features/live_events/competitions/competition_badge_event.h"
#include "features/live_events/competitions/competition_badge_service.h"
#include "features/live_events/competitions/competition_roles.h"
#include "features/live_events/competitions/tessary_competition_references.h"
#include "features/live_events/leaderboard/leaderboard_collection_game_event_data.h"

namespace tessary {

class CompetitionBadgeController;
class CoreMetaProgressionUserStateModel;
class IReadOnlyCoreProgressionUserStateModel;
class LeaderboardCollectionBadge;
class LeaderboardCollectionController;
class LeaderboardCollectionInfoPopupController;
class LeaderboardCollectionWelcomePopupController;
class LeaderboardCompetitionBadgeService;
class MetaPopupSchedulerService;
class PopupSchedulerApplicationSetting;
class PopupSchedulerUserStateModel;

// Opens the popups of one competition. It writes the player state after the introduction and after
// the standings, and keeps a link to the badge service to show the change at once.
class LeaderboardCompetitionPopupService final : public CompetitionPopupService {
 public:
  LeaderboardCompetitionPopupService(
      competitions::CompetitionPtr competition, competitions::ICompetitionsApi& competitionsApi,
      Handle<LeaderboardCollectionWelcomePopupController> welcomePopupController,
      Handle<LeaderboardCollectionController> progressionPopupController,
      Handle<LeaderboardCollectionInfoPopupController> infoPopupController);

  // Called by Init once both services exist, since the badge service needs this one for its own
  // construction. Until then the badge step in ShowMainPopup is skipped.
  void SetBadgeService(LeaderboardCompetitionBadgeService& badgeService) {
    _badgeService = &badgeService;
  }
  // Opens the popup whether or not the player has been introduced; the decision lies with the
  // caller.
  Task<> ShowWelcomePopup(CompetitionPopupDataPtr popupData, DoneCallback onDone = {}) override;
  // Expects LeaderboardCollectionPopupData behind the base pointer, because it reads the player
  // state from it.
  Task<> ShowMainPopup(CompetitionPopupDataPtr popupData, DoneCallback onDone = {}) override;

 private:
  Handle<LeaderboardCollectionWelcomePopupController> _welcomePopupController;
  Handle<LeaderboardCollectionController> _progressionPopupController;
  // Not owned; the competition holds both services.
  LeaderboardCompetitionBadgeService* _badgeService = nullptr;
};

// Decides when the badge is visible, fills it with the current state and maps a click to a popup.
// It keeps its own copy of the settings taken in Init.
class LeaderboardCompetitionBadgeService final : public CompetitionBadgeService {
 public:
  LeaderboardCompetitionBadgeService(competitions::CompetitionPtr competition,
                                     LeaderboardCollectionGameEventData applicationSetting,
                                     LeaderboardCompetitionPopupService& popupService,
                                     const IReadOnlyCoreProgressionUserStateModel& progression);

  // Shown to a player who has not joined too, while the event runs.
  bool BadgeShouldBeDisplayed() override;
  // Fills the badge as soon as it is added, so it does not appear with empty contents.
  void OnBadgeAdded(HomeScreenBadge& badge) override;
  void UpdateBadge() override;
  // Chooses the popup by registration status alone; the stage is looked at later, in
  // ShowMainPopup.
  void OnBadgeClicked(HomeScreenBadge& badge) override;
  // Reads from the competition on each call and keeps no copy, so a state saved elsewhere is seen
  // by the next caller.
  LeaderboardCompetitionPlayerState GetPlayerState() const;
  // Null while the badge is not on screen.
  LeaderboardCollectionBadge* LeaderboardBadge() const;

 private:
  LeaderboardCollectionGameEventData _applicationSetting;
  LeaderboardCompetitionPopupService& _popupService;
  // Read on each visibility test, so a player who reaches the required level gets the badge
  // without a new service.
  const IReadOnlyCoreProgressionUserStateModel& _coreMetaProgression;
};

// Joins the competition's life cycle with its badge, popups, messages and scheduler. The framework
// calls it through the interfaces below; Init must run before the methods that use the competition
// or its services.
class LeaderboardCompetition final : public TessaryCompetition,
                                     public ICompetitionBadgeEvent,
                                     public ICompetitionPopupEvent,
                                     public IMessageReceiverCompetition,
                                     public ICompetitionTessaryPopupScheduler {
 public:
  // The key under which the constructor looks up the popups and the badge template.
  static constexpr std::string_view kGameType = "CollectionLeaderboard";

  LeaderboardCompetition(ICollectionMessagesController& collectionMessageController,
                         CoreMetaProgressionUserStateModel& userStateModel,
                         economy::ICurrencyApi& currencyApi,
                         CompetitionBadgeController& badgeController,
                         const TessaryCompetitionReferences& references,
                         const PopupSchedulerApplicationSetting& popupSchedulerApplicationSetting,
                         PopupSchedulerUserStateModel& popupSchedulerUserStateModel,
                         MetaPopupSchedulerService& metaPopupSchedulerService,
                         TessaryWalletWrapper& walletWrapper);
  ~LeaderboardCompetition() override;

  bool CanRegister() override;
  void Init(competitions::CompetitionPtr competition,
            competitions::ICompetitionsApi& competitionsApi) override;
  void OnUpdate() override;
  // Joining changes the status that the badge depends on, so the list is counted again.
  void OnRegistered() override { RefreshBadgeList(); }
  void OnCompleted() override;
  Task<> OnEventStart() override;
  Task<> OnEventEnd() override;
  Task<> OnClaimPeriodEnd() override;
  void Dispose() override;

  // Fixes the settings type for the base class template, so callers in this class need not name
  // it.
  LeaderboardCollectionGameEventData GetApplicationSetting() const {
    return TessaryCompetition::GetApplicationSetting<LeaderboardCollectionGameEventData>();
  }

  // Entry point for collected amounts. It starts the work and returns at once, without waiting for
  // the server calls.
  void ScoreReceived(int amount);
  // One registration at a time: a second caller shares the one under way.
  Task<competitions::CompetitionsResult> JoinCompetitionAsync();
  // Expects a registered player; ScoreReceived and JoinAndScore see to that before they call it.
  Task<> AddScore(int amount);
  // Takes the id from the popup's signal and starts the claim if it is this competition's own.
  void ClaimFlowStarted(std::string competitionId);

  std::string CompetitionId() const override;
  bool BadgeShouldBeDisplayed() override;
  void OnBadgeAdded(HomeScreenBadge& badge) override;
  void OnBadgeClicked(HomeScreenBadge& badge) override;
  void UpdateBadge() override;
  Handle<HomeScreenBadge> BadgeTemplate() const override;
  tessary::BadgePosition BadgePosition() const override { return _badgePosition; }

  CompetitionMessageService* MessageService() const override { return _messageService.get(); }
  void SetupMessageService() override;
  void SetMessageAnimationTarget(HomeScreenBadge& badge) override;
  CompetitionPopupService* PopupService() const override { return _popupService.get(); }
  void SetupPopupService() override;
  std::unique_ptr<TessaryLegacyUIPopupScheduler> CreateTessaryPopupScheduler() override;

 private:
  // Registers, marks the player as introduced and then adds the amount; a failed registration ends
  // it before the score.
  Task<> JoinAndScore(int amount);
  // Completes the competition and then tells the standings popup, if it still exists.
  Task<> Claim();
  void UpdateNotification();
  void RefreshBadgeList();

  // The three popup handles come from the UI reference and may be empty when it leaves a popup
  // out.
  Handle<LeaderboardCollectionWelcomePopupController> _welcomePopupController;
  Handle<LeaderboardCollectionController> _progressionPopupController;
  Handle<LeaderboardCollectionInfoPopupController> _infoPopupController;
  tessary::BadgePosition _badgePosition = tessary::BadgePosition::Left;
  Handle<HomeScreenBadge> _badgeTemplate;
  // Empty once the controller has gone: at the game's end it may go before the competitions.
  Handle<CompetitionBadgeController> _badgeController;
  // These four pointers are set together in the constructor and are not owned. They are all null
  // when no UI reference was found.
  const PopupSchedulerApplicationSetting* _popupSchedulerApplicationSetting = nullptr;
  PopupSchedulerUserStateModel* _popupSchedulerUserStateModel = nullptr;
  MetaPopupSchedulerService* _metaPopupSchedulerService = nullptr;
  CoreMetaProgressionUserStateModel* _userStateModel = nullptr;
  // Passed to the message service as it is; empty when the reference has no overrides.
  std::optional<std::vector<CollectionMessageDefinition>> _collectionMessageDefinitionOverrides;
  std::unique_ptr<CompetitionMessageService> _messageService;
  std::unique_ptr<LeaderboardCompetitionBadgeService> _badgeService;
  std::unique_ptr<LeaderboardCompetitionPopupService> _popupService;
  // Stays null when the settings hold no scheduled popup.
  std::unique_ptr<TessaryLegacyUIPopupScheduler> _popupScheduler;
  // The latest registration, finished or not. JoinCompetitionAsync shares it while it runs and
  // replaces it once it is done.
  std::optional<Task<competitions::CompetitionsResult>> _registration;
  // Listens to the competition's updates; cancelled on completion and on disposal.
  Subscription _updates;
  // Listens to the standings popup; cancelled on disposal and not on completion.
  Subscription _claims;
};

}  // namespace tessary
