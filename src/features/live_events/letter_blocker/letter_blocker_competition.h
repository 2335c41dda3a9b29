// The letter-blocker event: once the player has joined, it chooses the board of each of their next
// games and puts its letter blockers on it. Every won game is a level up the event's path; a lost
// game sends the player back to the start and blocks the event for a while; winning the last level
// pays the grand prize once and completes the competition.
#pragma once

#include <memory>
#include <optional>

#include "app/shell/game/game_result_data.h"
#include "features/live_events/competitions/competition_badge_event.h"
#include "features/live_events/competitions/competition_roles.h"
#include "features/live_events/competitions/tessary_competition_references.h"
#include "features/live_events/letter_blocker/letter_blocker_player_state.h"
#include "features/live_events/letter_blocker/letter_blocker_view_data.h"

namespace tessary {

namespace puzzle {
class CoreInput;
struct ExternalBoardPropertiesRequest;
}  // namespace puzzle
class CollectionMessagesModel;
class CompetitionBadgeController;
class CoreMetaProgressionUserStateModel;
class IReadOnlyCoreProgressionUserStateModel;
class IScreenLockerController;
class ITransactionController;
class LetterBlockerCompetitionBadgeService;
class LetterBlockerCompetitionWelcomePopupScheduler;
class LetterBlockerProgressionController;
class LetterBlockerWelcomeController;
class MetaPopupSchedulerService;
class PopupSchedulerApplicationSetting;
class PopupSchedulerUserStateModel;
class TessaryStatisticsSystem;

class LetterBlockerCompetition final : public TessaryCompetition,
                                       public ICompetitionBadgeEvent,
                                       public ICompetitionPopupEvent,
                                       public ICompetitionTessaryPopupScheduler {
 public:
  static constexpr std::string_view kGameType = "Letterblocker";
  static constexpr std::string_view kEconomyReason = "letter_blocker_event";

  struct Services {
    ITransactionController& TransactionController;
    TessaryStatisticsSystem& StatisticsSystem;
  };

  LetterBlockerCompetition(ICollectionMessagesController& collectionMessageController,
                           const IReadOnlyCoreProgressionUserStateModel& userStateModel,
                           economy::ICurrencyApi& currencyApi,
                           const TessaryCompetitionReferences& references,
                           CompetitionBadgeController& badgeController,
                           puzzle::CoreInput& coreInput,
                           CollectionMessagesModel& collectionMessagesModel,
                           IScreenLockerController& screenLocker,
                           const PopupSchedulerApplicationSetting& popupSchedulerApplicationSetting,
                           PopupSchedulerUserStateModel& popupSchedulerUserState,
                           CoreMetaProgressionUserStateModel& coreMetaProgressionUserStateModel,
                           MetaPopupSchedulerService& metaPopupSchedulerService,
                           TessaryWalletWrapper& walletWrapper, Services services);
  ~LetterBlockerCompetition() override;

  void Init(competitions::CompetitionPtr competition,
            competitions::ICompetitionsApi& competitionsApi) override;
  Task<> OnEventStart() override;
  Task<> OnEventEnd() override;
  Task<> OnClaimPeriodEnd() override;
  void OnUpdate() override;
  void OnRegistered() override;
  // The event submits no scores.
  void OnScoreSubmitted(std::int64_t /*previousPlayerScore*/) override {}
  void OnCompleted() override;
  bool CanRegister() override;
  void Dispose() override;

  // Read afresh on every call: its ladder resolved to currencies, its add-ons owned by the event.
  LetterBlockerGameEventData GetApplicationSetting() const;

  bool CanEventBePlayed();
  bool IsEndOfContentReached() const;
  void JoinCompetition(const competitions::CompetitionPtr& competition);
  Task<> JoinCompetitionAsync();
  Task<> UpdateBoardPropertiesRequest(int delaySeconds);
  void OnRequestApproved(GameResult result, const std::string& requesterId);
  void OnRequestDiscarded() { _externalBoardPropertiesRequest.reset(); }
  Task<> OnLevelCompleted(GameResult result);

  std::string SetCoolDown() const;
  static std::optional<DateTime> GetCoolDown(const std::string& text);
  void UpdateViewData(bool fromWelcomePopup);
  std::shared_ptr<LetterBlockerViewData> GetPopupViewData(bool fromWelcomePopup);

  void OnProgressedVisuallyComplete();
  void OnTimeToShowProgressionPopup();
  void OnClaimedRewards(const competitions::CompetitionPtr& competition);

  // The badge.
  std::string CompetitionId() const override;
  bool BadgeShouldBeDisplayed() override;
  void OnBadgeAdded(HomeScreenBadge& badge) override;
  void OnBadgeClicked(HomeScreenBadge& badge) override;
  void UpdateBadge() override;
  Handle<HomeScreenBadge> BadgeTemplate() const override { return _badgeTemplate; }
  tessary::BadgePosition BadgePosition() const override { return _badgePosition; }
  LetterBlockerCompetitionBadgeService* BadgeService() const { return _badgeService.get(); }

  // The popups.
  CompetitionPopupService* PopupService() const override { return _popupService.get(); }
  void SetupPopupService() override;
  std::unique_ptr<TessaryLegacyUIPopupScheduler> CreateTessaryPopupScheduler() override;

 private:
  // Writes the state; a refused write is reported and tried again, so that no result is lost.
  Task<> StoreState(LetterBlockerCompetitionPlayerState state);
  void HandToScheduler(const LetterBlockerCompetitionPlayerState& state);
  void OnBadgeClicked();
  void OnTimerFinished();
  void OnCompetitionUpdated();
  void RemoveBadge();
  // Pays the grand prize unless its payment has begun before, then completes the competition.
  Task<> ClaimGrandPrize();
  Task<> CompleteCompetition();
  void InternalUpdate() { UpdateBoardPropertiesRequest(0).Forget(); }

  puzzle::CoreInput* _coreInput = nullptr;
  std::shared_ptr<LetterBlockerViewData> _popupViewData;
  std::shared_ptr<const LetterBlockerGameEventData> _gameEventData;
  std::shared_ptr<puzzle::ExternalBoardPropertiesRequest> _externalBoardPropertiesRequest;
  std::optional<GameResult> _gameResult;
  IScreenLockerController* _screenLocker = nullptr;
  const PopupSchedulerApplicationSetting* _popupSchedulerApplicationSetting = nullptr;
  PopupSchedulerUserStateModel* _popupSchedulerUserState = nullptr;
  CoreMetaProgressionUserStateModel* _coreMetaProgressionUserStateModel = nullptr;
  MetaPopupSchedulerService* _metaPopupSchedulerService = nullptr;
  CollectionMessagesModel* _collectionMessagesModel = nullptr;
  Handle<LetterBlockerWelcomeController> _welcomePopupController;
  Handle<LetterBlockerProgressionController> _progressionPopupController;
  tessary::BadgePosition _badgePosition = tessary::BadgePosition::Left;
  Handle<HomeScreenBadge> _badgeTemplate;
  // Empty once the controller has gone: at the game's end it may go before the competitions.
  Handle<CompetitionBadgeController> _badgeController;
  const IReadOnlyCoreProgressionUserStateModel* _userStateModel = nullptr;
  ITransactionController* _transactionController = nullptr;
  TessaryStatisticsSystem* _statisticsSystem = nullptr;
  std::unique_ptr<LetterBlockerCompetitionBadgeService> _badgeService;
  std::unique_ptr<CompetitionPopupService> _popupService;
  std::unique_ptr<LetterBlockerCompetitionWelcomePopupScheduler> _popupScheduler;
  Subscription _updates;
  bool _completing = false;
};

}  // namespace tessary
