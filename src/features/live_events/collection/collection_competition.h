// The collection event: finished games bring items of the event's kind, which become the player's
// score in the competition; each ladder step that the score completes pays its rewards once, shown
// as a reward flying from the event's badge to the top bar. While the event runs it also asks for
// its board add-ons in the next game, drives its badge and offers its welcome popup.
#pragma once

#include <memory>
#include <optional>

#include "features/live_events/collection/collection_event_player_state.h"
#include "features/live_events/competitions/competition_badge_event.h"
#include "features/live_events/competitions/competition_roles.h"
#include "features/live_events/competitions/tessary_competition_references.h"
#include "features/live_events/data/game_event_data.h"

namespace tessary {

namespace puzzle {
class CoreInput;
}
class CollectionBadgeService;
class CollectionCompetitionPopupScheduler;
class CompetitionBadgeController;
class CoreMetaProgressionUserStateModel;
class IReadOnlyFlowModel;
class ITransactionController;
class ITransaction;
class MetaPopupSchedulerService;
class MiniEventController;
class MiniEventInfoPopupController;
class MiniEventWelcomePopupController;
class PopupSchedulerApplicationSetting;
class PopupSchedulerUserStateModel;
class ScreenInputBlockerController;
class TessaryStatisticsSystem;

class CollectionCompetition final : public TessaryCompetition,
                                    public ICompetitionBadgeEvent,
                                    public IMessageReceiverCompetition,
                                    public ICompetitionPopupEvent,
                                    public ICompetitionTessaryPopupScheduler {
 public:
  static constexpr std::string_view kGameType = "CollectionEvent";
  static constexpr std::string_view kEconomyReason = "event_reward";

  CollectionCompetition(ICollectionMessagesController& collectionMessageController,
                        CoreMetaProgressionUserStateModel& userStateModel,
                        economy::ICurrencyApi& currencyApi,
                        ITransactionController& transactionController,
                        const TessaryCompetitionReferences& references,
                        CompetitionBadgeController& badgeController, puzzle::CoreInput& coreInput,
                        TessaryStatisticsSystem& statisticsSystem,
                        PopupSchedulerUserStateModel& popupSchedulerUserStateModel,
                        MetaPopupSchedulerService& metaPopupSchedulerService,
                        const PopupSchedulerApplicationSetting& popupSchedulerApplicationSetting,
                        TessaryWalletWrapper& walletWrapper,
                        ScreenInputBlockerController& screenInputBlockerController,
                        const IReadOnlyFlowModel& flowModel);
  ~CollectionCompetition() override;

  // The engine's and the timers' calls.
  void Init(competitions::CompetitionPtr competition,
            competitions::ICompetitionsApi& competitionsApi) override;
  Task<> OnEventStart() override;
  Task<> OnEventEnd() override;
  Task<> OnClaimPeriodEnd() override;
  void OnUpdate() override;
  void OnRegistered() override;
  void OnScoreSubmitted(std::int64_t /*previousPlayerScore*/) override {}
  void OnCompleted() override;
  // The player has won enough levels.
  bool CanRegister() override;
  void Dispose() override;

  // Read afresh on every call: its ladder resolved to currencies, its add-ons owned by the event.
  CollectionGameEventData GetApplicationSetting() const;

  // The badge.
  std::string CompetitionId() const override;
  bool BadgeShouldBeDisplayed() override;
  void OnBadgeAdded(HomeScreenBadge& badge) override;
  void OnBadgeClicked(HomeScreenBadge& badge) override;
  void UpdateBadge() override;
  Handle<HomeScreenBadge> BadgeTemplate() const override;
  tessary::BadgePosition BadgePosition() const override { return _badgePosition; }

  // The collection messages.
  CompetitionMessageService* MessageService() const override { return _messageService.get(); }
  void SetupMessageService() override;
  void SetMessageAnimationTarget(HomeScreenBadge& badge) override;

  // The popups.
  CompetitionPopupService* PopupService() const override { return _popupService.get(); }
  void SetupPopupService() override;
  std::unique_ptr<TessaryLegacyUIPopupScheduler> CreateTessaryPopupScheduler() override;

  // One registration at a time: a second caller shares the one under way.
  Task<competitions::CompetitionsResult> Register();
  // Records the player as introduced, keeping the rest of the stored state.
  void MarkIntroduced();

  // Runs detached, from the message service.
  void ScoreReceived(int score);
  // Pays every completed step that is not paid yet.
  Task<> TryPlayRewardFlow();

 private:
  Task<> HandleScore(int score);
  Task<> PlayRewardFlow();
  // Once nothing stands over the home screen, for a moment, so that a reward's flight is seen;
  // false if the badge has gone meanwhile.
  Task<bool> HomeScreenUncovered(Handle<HomeScreenBadge> badge);
  Task<> AnimateReward(std::shared_ptr<ITransaction> transaction, Handle<HomeScreenBadge> badge);
  void UpdateProgress();
  void UpdatePlayerStatistics(int score);
  void AllowVisualCurrencyUpdate(const ITransaction& transaction, bool enabled);
  void UpdateBoardPropertiesRequest();
  void SetupBadgeService();
  void OnCompetitionUpdated();
  void OnBadgeTimerEnded();
  void RefreshBadgeList();
  void Report(const std::string& message) const;

  puzzle::CoreInput* _coreInput = nullptr;
  TessaryStatisticsSystem* _tessaryStatisticsSystem = nullptr;
  PopupSchedulerUserStateModel* _popupSchedulerUserStateModel = nullptr;
  MetaPopupSchedulerService* _metaPopupSchedulerService = nullptr;
  const PopupSchedulerApplicationSetting* _popupSchedulerApplicationSetting = nullptr;
  ITransactionController* _transactionController = nullptr;
  ScreenInputBlockerController* _screenInputBlockerController = nullptr;
  const IReadOnlyFlowModel* _flowModel = nullptr;
  Handle<MiniEventWelcomePopupController> _welcomePopupController;
  Handle<MiniEventController> _progressionPopupController;
  Handle<MiniEventInfoPopupController> _infoPopupController;
  tessary::BadgePosition _badgePosition = tessary::BadgePosition::Left;
  Handle<HomeScreenBadge> _badgeTemplate;
  // Empty once the controller has gone: at the game's end it may go before the competitions.
  Handle<CompetitionBadgeController> _badgeController;
  CoreMetaProgressionUserStateModel* _userStateModel = nullptr;
  std::unique_ptr<CompetitionMessageService> _messageService;
  std::unique_ptr<CollectionBadgeService> _badgeService;
  std::unique_ptr<CompetitionPopupService> _popupService;
  std::unique_ptr<TessaryLegacyUIPopupScheduler> _popupScheduler;
  std::optional<Task<competitions::CompetitionsResult>> _registration;
  Subscription _updates;
  Subscription _badgeTimeOut;
  // Steps paid in this run, ahead of the stored state while its write is under way.
  int _paidSteps = 0;
  bool _rewardFlowRunning = false;
  bool _rewardFlowAgain = false;
};

}  // namespace tessary
