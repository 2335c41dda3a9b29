/*
 * Turns collected items into competition score and pays the ladder steps that the score completes.
 * Init must come before the rest: it builds the popup, message and badge services in that order,
 * and the badge service needs the popup service. A score enters through ScoreReceived, shows on
 * the badge at once, goes to the competitions API and, if accepted, starts the reward flow. That
 * flow pays one step at a time, starting from the higher of the stored step and the one kept in
 * memory. Stage changes meanwhile add or withdraw the event's request for board add-ons.
 */
#include "features/live_events/collection/collection_competition.h"

#include "app/shell/currencies/currency_models.h"
#include "app/shell/statistics/statistics_records.h"
#include "app/shell/statistics/statistics_system.h"
#include "app/shell/transactions/currency_transactions.h"
#include "app/shell/transactions/transaction_controller.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/ui/items/animatable_item_view.h"
#include "app/ui/navigation/ui_flow_model.h"
#include "app/ui/scheduler/meta_popup_scheduler_service.h"
#include "features/live_events/collection/collection_badge_service.h"
#include "features/live_events/collection/collection_competition_popup_scheduler.h"
#include "features/live_events/collection/competition_collection_badge.h"
#include "features/live_events/collection/mini_event_controller.h"
#include "features/live_events/collection/mini_event_info_popup_controller.h"
#include "features/live_events/collection/mini_event_welcome_popup_controller.h"
#include "features/live_events/competitions/competition_badge_controller.h"
#include "foundation/logging/cdebug.h"
#include "platform/core/async/waits.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/services/reporting/crash_reporter.h"
#include "puzzle/model/contract/core_input.h"

namespace tessary {
namespace {

using namespace RewardLadderExtensions;

// How long nothing must stand over the home screen before a reward flies there.
constexpr Seconds kUncoveredFor = 1s;

// The popup of a reference, which must be of the kind the event shows.
template <class T>
Handle<T> PopupOf(const Handle<NavigationLayerController>& popup) {
  // An empty reference gives an empty handle, while a popup of another kind makes the reference
  // cast throw std::bad_cast, so a wrong set-up shows at construction and not when the popup
  // opens.
  if (!popup) return {};
  return &dynamic_cast<T&>(*popup);
}

}  // namespace

CollectionCompetition::CollectionCompetition(
    ICollectionMessagesController& collectionMessageController,
    CoreMetaProgressionUserStateModel& userStateModel, economy::ICurrencyApi& currencyApi,
    ITransactionController& transactionController, const TessaryCompetitionReferences& references,
    CompetitionBadgeController& badgeController, puzzle::CoreInput& coreInput,
    TessaryStatisticsSystem& statisticsSystem,
    PopupSchedulerUserStateModel& popupSchedulerUserStateModel,
    MetaPopupSchedulerService& metaPopupSchedulerService,
    const PopupSchedulerApplicationSetting& popupSchedulerApplicationSetting,
    TessaryWalletWrapper& walletWrapper, ScreenInputBlockerController& screenInputBlockerController,
    const IReadOnlyFlowModel& flowModel)
    : TessaryCompetition(collectionMessageController, currencyApi, walletWrapper) {
  // Without UI references for this game type the object stays constructed but bare: the pointers
  // below keep their null defaults. That is why later methods test them before use, and why no
  // badge service is built in that case.
  const TessaryCompetitionUIReference* reference = references.GetReference(kGameType);
  if (!reference) return;
  _badgePosition = reference->BadgePosition;
  _welcomePopupController = PopupOf<MiniEventWelcomePopupController>(reference->WelcomePopup);
  _progressionPopupController = PopupOf<MiniEventController>(reference->ProgressPopup);
  _infoPopupController = PopupOf<MiniEventInfoPopupController>(reference->InfoPopup);
  _badgeTemplate = reference->BadgeTemplate.As<CompetitionCollectionBadge>();
  _userStateModel = &userStateModel;
  _transactionController = &transactionController;
  _badgeController = badgeController;
  _coreInput = &coreInput;
  _tessaryStatisticsSystem = &statisticsSystem;
  _popupSchedulerUserStateModel = &popupSchedulerUserStateModel;
  _metaPopupSchedulerService = &metaPopupSchedulerService;
  _popupSchedulerApplicationSetting = &popupSchedulerApplicationSetting;
  _screenInputBlockerController = &screenInputBlockerController;
  _flowModel = &flowModel;
}

CollectionCompetition::~CollectionCompetition() { EndLifetime(); }

CollectionGameEventData CollectionCompetition::GetApplicationSetting() const {
  auto settings = TessaryCompetition::GetApplicationSetting<CollectionGameEventData>();
  AssignRewardLadder(settings.RewardLadder, _tessaryWalletWrapper);
  for (auto& addon : settings.BoardAddons) addon.CompetitionId = GetRequesterId();
  return settings;
}

void CollectionCompetition::Report(const std::string& message) const {
  CDebug::LogError(message);
  CrashReporter::LogException(message);
}

// The base runs first because the set-up calls below use the competition and the API that it was
// handed. The popup service has to exist before SetupBadgeService, which dereferences it.
void CollectionCompetition::Init(competitions::CompetitionPtr competition,
                                 competitions::ICompetitionsApi& competitionsApi) {
  TessaryCompetition::Init(std::move(competition), competitionsApi);
  SetupPopupService();
  SetupMessageService();
  const CollectionGameEventData settings = GetApplicationSetting();
  // A resource name that is empty or only whitespace counts as not set, and the template from the
  // UI references stays in use.
  if (!settings.BadgeResource.empty() &&
      settings.BadgeResource.find_first_not_of(" \t\r\n") != std::string::npos) {
    // If loading throws, the assignment is not reached, so the badge template chosen in the
    // constructor stays and the event goes on with it.
    try {
      SceneObject& loaded = AssetCatalog::Current().LoadTemplate(settings.BadgeResource);
      _badgeTemplate = loaded.GetComponent<CompetitionCollectionBadge>();
    } catch (const std::exception& failure) {
      Report(failure.what());
    }
  }
  SetupBadgeService();
  _updates =
      _competition->UpdatedEvent.Subscribe(*this, &CollectionCompetition::OnCompetitionUpdated);

  _popupScheduler = CreateTessaryPopupScheduler();
  // The scheduler may be null when the event has no popup data; the cast then gives null too, and
  // nothing is set up or registered. View data goes in before registration, so the scheduler
  // service is not handed a scheduler without it.
  if (auto* scheduler = dynamic_cast<CollectionCompetitionPopupScheduler*>(_popupScheduler.get())) {
    scheduler->SetupViewData(
        _competition, settings,
        _collectionMessageController.GetSpriteForCollectionMessage(settings.CollectionItem));
    if (_metaPopupSchedulerService) _metaPopupSchedulerService->RegisterPopupScheduler(*scheduler);
  }
}

void CollectionCompetition::SetupPopupService() {
  _popupService = std::make_unique<CompetitionPopupService>(
      _competition, *_competitionsApi, _welcomePopupController, _progressionPopupController,
      _infoPopupController);
}

void CollectionCompetition::SetupMessageService() {
  _messageService = std::make_unique<CompetitionMessageService>(
      false, 0, _competition, GetApplicationSetting(), std::nullopt, _collectionMessageController);
  _messageService->OnMessageReceived.Subscribe(*this, &CollectionCompetition::ScoreReceived);
}

void CollectionCompetition::SetupBadgeService() {
  // The blocker is null only if the constructor found no UI references. With no badge service,
  // BadgeShouldBeDisplayed answers false and the badge calls do nothing.
  if (!_screenInputBlockerController) return;
  _badgeService = std::make_unique<CollectionBadgeService>(
      *_popupService, GetApplicationSetting(), _collectionMessageController, _competition,
      *_screenInputBlockerController);
}

std::unique_ptr<TessaryLegacyUIPopupScheduler>
CollectionCompetition::CreateTessaryPopupScheduler() {
  const CollectionGameEventData settings = GetApplicationSetting();
  // The popup scheduler setting is dereferenced below without a test of its own: the constructor
  // sets it together with the two models tested here, so it is present whenever they are.
  if (!settings.ScheduledPopupData || !_popupSchedulerUserStateModel || !_userStateModel) {
    return nullptr;
  }
  return std::make_unique<CollectionCompetitionPopupScheduler>(
      quenby::ScheduledPopupData{}, *settings.ScheduledPopupData, *_popupSchedulerUserStateModel,
      *_popupSchedulerApplicationSetting, _welcomePopupController,
      GetPlayerState<CollectionEventPlayerState>(), *this, *_userStateModel);
}

// The requirement is inclusive: with a LevelRequirement of 10, a player with 9 won levels is
// refused and one with 10 is accepted. The stage is not looked at here, so callers that care about
// it test it themselves.
bool CollectionCompetition::CanRegister() {
  return _userStateModel &&
         _userStateModel->WonLevels() >= GetApplicationSetting().LevelRequirement;
}

Task<competitions::CompetitionsResult> CollectionCompetition::Register() {
  // Only a task still under way is shared. Once it is done, the next call sends a new request, so
  // an earlier answer is not handed out again.
  if (!_registration || _registration->IsDone()) {
    _registration = _competitionsApi->RegisterTo(_competition);
  }
  return *_registration;
}

void CollectionCompetition::MarkIntroduced() {
  auto state = GetPlayerState<CollectionEventPlayerState>();
  state.Introduced = true;
  // The stored step may lag behind what this run has paid, and writing it back unchanged could
  // make a paid step look unpaid. With 2 stored and 3 in _paidSteps, 3 is written.
  state.NextRewardStep = std::max(state.NextRewardStep, _paidSteps);
  SetPlayerState(state).Forget();
}

// Decides anew from the level requirement and the stage on each call, so callers only signal that
// something may have changed. Registration itself is not a condition: a player who has the levels
// gets the request while the event runs, joined or not.
void CollectionCompetition::UpdateBoardPropertiesRequest() {
  if (!_coreInput || !_competition) return;
  if (CanRegister() && _competition->Stage() == competitions::CompetitionStage::Running) {
    const CollectionGameEventData settings = GetApplicationSetting();
    auto request = std::make_shared<puzzle::ExternalBoardPropertiesRequest>();
    request->RequesterId = GetRequesterId();
    // The request is withdrawn below by this same id, so the two must stay equal.
    request->HappeningsId = GetHappenignsId();
    request->Priority = settings.CorePriority;
    request->BoardAddons = settings.BoardAddons;
    request->Progress = 0;
    request->ProgressionTypeId = "Default";
    request->GameModeTier1 = "Standard";
    request->GameModeTier2 = std::string(kGameType);
    _coreInput->Requests.AddExternalRequest(std::move(request));
  } else {
    _coreInput->Requests.RemoveExternalRequest(GetHappenignsId());
  }
}

void CollectionCompetition::RefreshBadgeList() {
  if (_badgeController) _badgeController->UpdateBadgeList();
}

Task<> CollectionCompetition::OnEventStart() {
  UpdateBoardPropertiesRequest();
  co_await TessaryCompetition::OnEventStart();
}

Task<> CollectionCompetition::OnEventEnd() {
  if (_badgeController) _badgeController->RemoveBadge(Definition().Id);
  RefreshBadgeList();
  UpdateBoardPropertiesRequest();
  co_await TessaryCompetition::OnEventEnd();
}

Task<> CollectionCompetition::OnClaimPeriodEnd() {
  UpdateBoardPropertiesRequest();
  co_await TessaryCompetition::OnClaimPeriodEnd();
}

void CollectionCompetition::OnUpdate() { UpdateBoardPropertiesRequest(); }

void CollectionCompetition::OnRegistered() { UpdateBoardPropertiesRequest(); }

// Stops taking in messages before the badge goes, then drops the timer subscription, since there
// is no badge left whose time-out would matter.
void CollectionCompetition::OnCompleted() {
  if (_messageService) _messageService->UnregisterAsReceiver();
  if (_badgeController) _badgeController->RemoveBadge(Definition().Id);
  RefreshBadgeList();
  UpdateBoardPropertiesRequest();
  _badgeTimeOut.Cancel();
}

void CollectionCompetition::Dispose() {
  // A dropped competition leaves no badge behind that would open nothing.
  if (_badgeController) _badgeController->RemoveBadge(Definition().Id);
  if (_messageService) {
    _messageService->UnregisterAsReceiver();
    _messageService->OnMessageReceived.Unsubscribe(*this);
  }
  _updates.Cancel();
  _badgeTimeOut.Cancel();
  TessaryCompetition::Dispose();
}

void CollectionCompetition::OnCompetitionUpdated() { RefreshBadgeList(); }

void CollectionCompetition::OnBadgeTimerEnded() { RefreshBadgeList(); }

// Definition is read only when a competition is present, so asking before Init gives an empty id.
std::string CollectionCompetition::CompetitionId() const {
  return _competition ? Definition().Id : std::string();
}

bool CollectionCompetition::BadgeShouldBeDisplayed() {
  return _badgeService && _badgeService->BadgeShouldBeDisplayed();
}

Handle<HomeScreenBadge> CollectionCompetition::BadgeTemplate() const { return _badgeTemplate; }

void CollectionCompetition::OnBadgeAdded(HomeScreenBadge& badge) {
  try {
    // The badge service hears of the badge first, because the reward flow started at the end of
    // this block asks that service for its badge.
    if (_badgeService) _badgeService->OnBadgeAdded(badge);
    SetMessageAnimationTarget(badge);
    UpdateBoardPropertiesRequest();
    if (auto* timerBadge = dynamic_cast<CompetitionTimerBadge*>(&badge)) {
      // The subscription to the previous badge's timer ends before the new one replaces it, so a
      // single timer at a time triggers a refresh.
      _badgeTimeOut.Cancel();
      _badgeTimeOut =
          timerBadge->OnTimeOut.Subscribe(*this, &CollectionCompetition::OnBadgeTimerEnded);
    }
    // Steps that the score reached but that a quit left unpaid are paid now, to the new badge.
    TryPlayRewardFlow().Forget();
  } catch (const std::exception& failure) {
    CDebug::LogError(failure.what());
  }
}

void CollectionCompetition::SetMessageAnimationTarget(HomeScreenBadge& badge) {
  if (_messageService) _messageService->SetAnimationTarget(badge.AnimationTarget());
}

void CollectionCompetition::UpdateBadge() {
  if (_badgeService) _badgeService->UpdateBadge();
}

void CollectionCompetition::OnBadgeClicked(HomeScreenBadge& badge) {
  if (_badgeService) _badgeService->OnBadgeClicked(badge);
}

void CollectionCompetition::ScoreReceived(int score) { HandleScore(score).Forget(); }

// The badge moves before the server has answered, so the player sees the gain at once. If the
// score is accepted, the statistics are updated and the reward flow looks for completed steps; if
// it is refused, UpdateProgress snaps the badge back to the engine's score.
Task<> CollectionCompetition::HandleScore(int score) {
  if (_badgeService) _badgeService->SoftUpdateBadge(score);
  const auto result = co_await _competitionsApi->AddScore(score, _competition);
  if (result.HasSucceeded()) {
    UpdatePlayerStatistics(score);
    TryPlayRewardFlow().Forget();
  } else {
    UpdateProgress();
  }
}

void CollectionCompetition::UpdateProgress() {
  if (_badgeService) _badgeService->UpdateBadge();
  UpdateBoardPropertiesRequest();
}

void CollectionCompetition::UpdatePlayerStatistics(int score) {
  if (!_tessaryStatisticsSystem) return;
  _tessaryStatisticsSystem->CreateAndCommitTransaction<EventStatsTransaction>(
      [score](EventStatsTransaction& record) {
        // Records the items just received, not the running total: 5 and then 3 make two entries of
        // 5 and 3.
        record.RiruduZidoTilesCollected = vantor::StatisticEntry::Create(score);
      });
}

Task<> CollectionCompetition::TryPlayRewardFlow() {
  // A score that lands during a payout is paid by the flow under way, once it has read it.
  if (_rewardFlowRunning) {
    _rewardFlowAgain = true;
    co_return;
  }
  _rewardFlowRunning = true;
  try {
    do {
      // Cleared before the pass and not after it, so a request made while the pass runs survives
      // to the loop condition. Several requests during one pass lead to a single further pass,
      // which is enough because each pass reads the score afresh.
      _rewardFlowAgain = false;
      co_await PlayRewardFlow();
    } while (_rewardFlowAgain);
  } catch (...) {
    // Without this reset a failed or cancelled flow would leave the flag up, and each later call
    // would return at once without paying.
    _rewardFlowRunning = false;
    throw;
  }
  _rewardFlowRunning = false;
}

// Pays the steps from the first unpaid one up to the step the score has reached. With 1 as the
// next step and 3 as the current one, it pays Steps[1] and Steps[2] and stops. The score is read
// once, at the start, so later gains need the further pass that TryPlayRewardFlow makes.
Task<> CollectionCompetition::PlayRewardFlow() {
  const Handle<HomeScreenBadge> badge = _badgeService ? _badgeService->Badge() : nullptr;
  if (!badge || !_transactionController) {
    Report("Badge does not exist for Competition");
    co_return;
  }
  const CollectionGameEventData settings = GetApplicationSetting();
  const RewardLadder& ladder = settings.RewardLadder;
  auto state = GetPlayerState<CollectionEventPlayerState>();
  const int currentStep =
      CalculateStepAsInt(ladder, static_cast<int>(_competition->Player()->GetScore()));
  // Takes the larger value because the stored state can trail the memory while its write is under
  // way; the smaller one could pay a step twice.
  int rewardStep = std::max(state.NextRewardStep, _paidSteps);
  // Counts over the whole pass, not per step: one failure at step 1 and another at step 2 together
  // end it.
  int failures = 0;
  // The second test keeps the index inside the ladder even if the calculated step lies beyond its
  // end.
  while (rewardStep < currentStep && rewardStep < static_cast<int>(ladder.Steps.size())) {
    // A step is paid only where its flight can be seen; one left unpaid meanwhile is paid when
    // the badge comes back.
    if (!co_await HomeScreenUncovered(badge)) co_return;
    std::shared_ptr<ITransaction> transaction;
    // Tells a failure before the payment began, which has nothing to take back, from a later one
    // that must restore the step.
    bool started = false;
    try {
      transaction =
          TransactionResources::Create({.EconomyEngagementReason = std::string(kEconomyReason)}, {},
                                       ladder.Steps[rewardStep].RewardResources);
      // A transaction that is predicted to fail stops here, before the step is stored as paid.
      if (!_transactionController->PredictTransaction(transaction).Success) {
        throw std::runtime_error("Predicted transaction for collection rewards failed");
      }
      // The step is stored as paid in the frame in which its payment starts, so that no kill
      // falls between the two; a refused payment takes it back below.
      state.NextRewardStep = rewardStep + 1;
      _paidSteps = state.NextRewardStep;
      SetPlayerState(state).Forget();
      // The task is kept and awaited only after the flight, so payment and animation overlap and
      // the player does not wait for one and then the other.
      Task<TransactionResult> payment = _transactionController->HandleTransactionAsync(transaction);
      started = true;
      if (badge && !badge->Object().IsDestroyed()) {
        // The flight is only for show: if it fails, the error is reported and the payment is still
        // awaited and checked. Cancellation is passed on, as it ends the flow.
        try {
          co_await AnimateReward(transaction, badge);
        } catch (const OperationCanceled&) {
          throw;
        } catch (const std::exception& failure) {
          Report(failure.what());
        }
      }
      // AnimateReward holds back the currency display, and this lets it move again for all
      // currencies of the reward, including those that did not fly and those whose flight failed
      // or was skipped.
      AllowVisualCurrencyUpdate(*transaction, true);
      const TransactionResult result = co_await payment;
      // A refused payment is turned into an exception so that it shares the rollback below with
      // payments that throw.
      if (!result.Success) throw std::runtime_error("Collection reward transaction failed");
      // Advances only after success, so a failed step is tried again on the next turn of the loop.
      ++rewardStep;
    } catch (const OperationCanceled&) {
      throw;
    } catch (const std::exception& failure) {
      Report(failure.what());
      if (transaction) AllowVisualCurrencyUpdate(*transaction, true);
      if (started) {
        // Both records have to go back, because the next pass takes the larger of the two. If step
        // 2 fails, each returns from 3 to 2; leaving either at 3 would skip the reward.
        state.NextRewardStep = rewardStep;
        _paidSteps = rewardStep;
        SetPlayerState(state).Forget();
      }
      // The first failure allows one more try, the second ends the pass. Steps still unpaid wait
      // for the next score or the next badge.
      if (++failures >= 2) co_return;
    }
  }
}

Task<bool> CollectionCompetition::HomeScreenUncovered(Handle<HomeScreenBadge> badge) {
  // The lambda may refer to the badge across the waits because the handle is a by-value parameter
  // and so lives in the coroutine's own frame.
  const auto gone = [&badge] { return !badge || badge->Object().IsDestroyed(); };
  // With no flow model there is nothing to wait on, and only the badge's existence decides.
  if (!_flowModel) co_return !gone();
  while (!gone()) {
    if (_flowModel->StackIsEmpty()) {
      // A popup that opens as another closes, or as the home screen shows, is given its moment.
      co_await Delay(kUncoveredFor);
      // Looks again after the delay: if a popup opened at 0.4 seconds and is still there at the
      // end of the second, the loop goes back to waiting for an empty stack.
      if (!gone() && _flowModel->StackIsEmpty()) co_return true;
    } else {
      // The wait also ends when the badge is destroyed, so the flow does not stay behind a popup
      // for a badge that no longer exists.
      co_await WaitUntil([this, &gone] { return gone() || _flowModel->StackIsEmpty(); });
    }
  }
  co_return false;
}

Task<> CollectionCompetition::AnimateReward(std::shared_ptr<ITransaction> transaction,
                                            Handle<HomeScreenBadge> badge) {
  auto* collectionBadge = dynamic_cast<CompetitionCollectionBadge*>(badge.Get());
  AnimatableItemView* itemView = collectionBadge ? collectionBadge->GetRewardItemView() : nullptr;
  // Leaves before the currency display is held back, so there is nothing to undo on this path.
  if (!itemView || transaction->CurrenciesToReceive().empty()) {
    CDebug::LogError("No item view available for reward.");
    co_return;
  }
  // Held back before the flight so that the shown amount does not rise while the reward is still
  // in the air.
  AllowVisualCurrencyUpdate(*transaction, false);
  // Only the first currency flies, even if the step pays several. The reference stays valid during
  // the flight because the coroutine holds its own shared pointer to the transaction.
  const CurrencyModelAmountPair& pair = transaction->CurrenciesToReceive().front();
  AnimatableItemView* copy = nullptr;
  // A copy flies, so the badge keeps its own item view as the pattern for the next reward.
  itemView->Object().Clone(&badge->Object(), [&copy](SceneObject& clone) {
    copy = clone.GetComponent<AnimatableItemView>();
  });
  // The display is already held back here; the caller releases it once this method returns.
  if (!copy) co_return;
  copy->Object().SetActive(true);
  copy->Setup(pair);
  if (pair.CurrencyModel) copy->ReleaseOnLanding(*pair.CurrencyModel);
  co_await copy->AnimateToPosition(true);
}

void CollectionCompetition::AllowVisualCurrencyUpdate(const ITransaction& transaction,
                                                      bool enabled) {
  for (const CurrencyModelAmountPair& pair : transaction.CurrenciesToReceive()) {
    // Entries without a currency model have no display to hold or release, so they are skipped.
    if (pair.CurrencyModel) pair.CurrencyModel->AllowVisualCurrencyUpdate(enabled);
  }
}

}  // namespace tessary
