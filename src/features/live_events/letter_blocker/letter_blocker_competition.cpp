/*
 * Runs a streak event in which won games climb a ladder of boards and a loss sets the player back
 * to the start with a cooldown. While the event can be played, a request for a special board is
 * placed with the puzzle core, and its approval brings back the game result. The new streak then
 * goes to the scheduler, to storage and to the view data shared by the popups and the badge.
 * Claiming at the end pays the grand prize, records the payment in the player state and completes
 * the competition. Init must connect the services first, and Dispose takes the connections apart
 * again.
 */
#include "features/live_events/letter_blocker/letter_blocker_competition.h"

#include "app/game/collection/collection_messages_model.h"
#include "app/shell/statistics/statistics_records.h"
#include "app/shell/statistics/statistics_system.h"
#include "app/shell/transactions/currency_transactions.h"
#include "app/shell/transactions/transaction_controller.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/ui/scheduler/meta_popup_scheduler_service.h"
#include "features/live_events/competitions/competition_badge_controller.h"
#include "features/live_events/competitions/competition_timer_badge.h"
#include "features/live_events/letter_blocker/letter_blocker_popups.h"
#include "features/live_events/letter_blocker/letter_blocker_services.h"
#include "foundation/logging/cdebug.h"
#include "foundation/screens/screen_locker.h"
#include "platform/core/async/waits.h"
#include "platform/core/time/clock.h"
#include "platform/services/reporting/crash_reporter.h"
#include "puzzle/model/contract/core_input.h"

namespace tessary {
namespace {

using namespace RewardLadderExtensions;
using competitions::CompetitionStage;
using competitions::RegistrationStatus;

// A refused write of the state is tried again this often, this long apart, before it waits for
// the next update of the competition.
constexpr int kStateWriteAttempts = 3;
// Used between writes of the state and also after a failed attempt to complete the competition.
constexpr Seconds kStateWriteRetry = 2s;
constexpr int kCompleteAttempts = 3;

// An empty handle gives an empty handle. A popup of another class throws std::bad_cast, because
// the cast is made on a reference.
template <class T>
Handle<T> PopupOf(const Handle<NavigationLayerController>& popup) {
  if (!popup) return {};
  return &dynamic_cast<T&>(*popup);
}

// Sends the same text to the log and to the crash reporter, for failures that should be noticed
// outside the device too.
void Report(const std::string& message) {
  CDebug::LogError(message);
  CrashReporter::LogException(message);
}

}  // namespace

LetterBlockerCompetition::LetterBlockerCompetition(
    ICollectionMessagesController& collectionMessageController,
    const IReadOnlyCoreProgressionUserStateModel& userStateModel,
    economy::ICurrencyApi& currencyApi, const TessaryCompetitionReferences& references,
    CompetitionBadgeController& badgeController, puzzle::CoreInput& coreInput,
    CollectionMessagesModel& collectionMessagesModel, IScreenLockerController& screenLocker,
    const PopupSchedulerApplicationSetting& popupSchedulerApplicationSetting,
    PopupSchedulerUserStateModel& popupSchedulerUserState,
    CoreMetaProgressionUserStateModel& coreMetaProgressionUserStateModel,
    MetaPopupSchedulerService& metaPopupSchedulerService, TessaryWalletWrapper& walletWrapper,
    Services services)
    : TessaryCompetition(collectionMessageController, currencyApi, walletWrapper) {
  const TessaryCompetitionUIReference* reference = references.GetReference(kGameType);
  // Without a reference the pointers below stay null. CanRegister then answers false and Init
  // makes no badge service.
  if (!reference) {
    CDebug::LogError("No reference found for Letterblocker");
    return;
  }
  _badgePosition = reference->BadgePosition;
  _badgeTemplate = reference->BadgeTemplate.As<CompetitionTimerBadge>();
  _badgeController = badgeController;
  _coreInput = &coreInput;
  _userStateModel = &userStateModel;
  _collectionMessagesModel = &collectionMessagesModel;
  _screenLocker = &screenLocker;
  _popupSchedulerApplicationSetting = &popupSchedulerApplicationSetting;
  _popupSchedulerUserState = &popupSchedulerUserState;
  _coreMetaProgressionUserStateModel = &coreMetaProgressionUserStateModel;
  _metaPopupSchedulerService = &metaPopupSchedulerService;
  _transactionController = &services.TransactionController;
  _statisticsSystem = &services.StatisticsSystem;
  _progressionPopupController =
      PopupOf<LetterBlockerProgressionController>(reference->ProgressPopup);
  _welcomePopupController = PopupOf<LetterBlockerWelcomeController>(reference->WelcomePopup);
}

// The lifetime ends in the destructor body, before the members are destroyed.
LetterBlockerCompetition::~LetterBlockerCompetition() { EndLifetime(); }

LetterBlockerGameEventData LetterBlockerCompetition::GetApplicationSetting() const {
  auto settings = TessaryCompetition::GetApplicationSetting<LetterBlockerGameEventData>();
  // The stored settings lack the wallet wrapper and the competition id, so both are filled in on
  // the copy returned here. This happens on each call; code that needs the settings often uses
  // _gameEventData.
  AssignRewardLadder(settings.RewardLadder, _tessaryWalletWrapper);
  for (auto& addon : settings.BoardAddons) addon.CompetitionId = GetRequesterId();
  return settings;
}

void LetterBlockerCompetition::Init(competitions::CompetitionPtr competition,
                                    competitions::ICompetitionsApi& competitionsApi) {
  TessaryCompetition::Init(std::move(competition), competitionsApi);
  _gameEventData = std::make_shared<LetterBlockerGameEventData>(GetApplicationSetting());
  // Makes separate view data for the popups and for the scheduler, both on the same
  // _gameEventData. The callback reports that the progress has been shown, which moves SeenLevel
  // up to the streak.
  const auto makeViewData = [this] {
    return std::make_shared<LetterBlockerViewData>(
        GetRequesterId(), _competition, _gameEventData, _competition->Player(), _currencyApi,
        [this] { OnProgressedVisuallyComplete(); }, _tessaryWalletWrapper);
  };
  _popupViewData = makeViewData();
  // Fills the view data from the stored state before the badge service receives it.
  UpdateViewData(false);
  SetupPopupService();
  if (_userStateModel) {
    _badgeService = std::make_unique<LetterBlockerCompetitionBadgeService>(
        _competition, _popupViewData, *_userStateModel);
    _badgeService->OnBadgeClickedEvent.Subscribe(*this, [this] { OnBadgeClicked(); });
    _badgeService->OnTimerFinished.Subscribe(*this, &LetterBlockerCompetition::OnTimerFinished);
  }
  if (_collectionMessagesModel) {
    // The popup controllers and the messages model are not owned here, so these subscriptions are
    // undone by hand in Dispose.
    _collectionMessagesModel->OnAllMessagesAnimated.Subscribe(
        *this, &LetterBlockerCompetition::OnTimeToShowProgressionPopup);
  }
  if (_welcomePopupController) {
    _welcomePopupController->OnJoinCompetitionClicked.Subscribe(
        *this, &LetterBlockerCompetition::JoinCompetition);
  }
  if (_progressionPopupController) {
    _progressionPopupController->OnClaimedRewards.Subscribe(
        *this, &LetterBlockerCompetition::OnClaimedRewards);
  }
  auto scheduler = CreateTessaryPopupScheduler();
  // The scheduler is taken over under its own class, since the calls below need its methods. When
  // none was created the cast gives null and the block is skipped.
  _popupScheduler.reset(
      dynamic_cast<LetterBlockerCompetitionWelcomePopupScheduler*>(scheduler.release()));
  if (_popupScheduler) {
    _popupScheduler->SetupViewData(makeViewData());
    // The first UpdateViewData ran before the scheduler existed, so the scheduler's view data is
    // filled now, ahead of the registration.
    UpdateViewData(false);
    if (_metaPopupSchedulerService)
      _metaPopupSchedulerService->RegisterPopupScheduler(*_popupScheduler);
  }
  _updates =
      _competition->UpdatedEvent.Subscribe(*this, &LetterBlockerCompetition::OnCompetitionUpdated);
  // A prize whose payment began before a quit completes now, and is not paid again.
  if (ReadPlayerState<LetterBlockerCompetitionPlayerState>(_competition).GrandPrizePaid)
    CompleteCompetition().Forget();
}

void LetterBlockerCompetition::SetupPopupService() {
  _popupService = std::make_unique<LetterBlockerCompetitionPopupService>(
      _competition, *_competitionsApi, _welcomePopupController, _progressionPopupController);
}

// Without a schedule in the settings the event offers no popup by itself.
std::unique_ptr<TessaryLegacyUIPopupScheduler>
LetterBlockerCompetition::CreateTessaryPopupScheduler() {
  const LetterBlockerGameEventData settings = GetApplicationSetting();
  if (!settings.ScheduledPopupData || !_popupSchedulerUserState ||
      !_coreMetaProgressionUserStateModel) {
    return nullptr;
  }
  return std::make_unique<LetterBlockerCompetitionWelcomePopupScheduler>(
      quenby::ScheduledPopupData{}, *settings.ScheduledPopupData, *_popupSchedulerUserState,
      *_popupSchedulerApplicationSetting, _welcomePopupController, _progressionPopupController,
      GetPlayerState<LetterBlockerCompetitionPlayerState>(), *_coreMetaProgressionUserStateModel);
}

bool LetterBlockerCompetition::CanRegister() {
  // Reaching the requirement is enough: 15 won levels pass a LevelRequirement of 15.
  return _userStateModel &&
         _userStateModel->WonLevels() >= GetApplicationSetting().LevelRequirement;
}

bool LetterBlockerCompetition::IsEndOfContentReached() const {
  // The streak counts won boards, so with 5 levels the end is reached at a streak of 5. Without
  // event data the total is 0 and the answer is true, which keeps the event from being played.
  return GetPlayerState<LetterBlockerCompetitionPlayerState>().CurrentStreak >=
         (_gameEventData ? _gameEventData->TotalAmountOfLevels() : 0);
}

// All conditions must hold together: level reached, registered, event running, boards left and no
// cooldown.
bool LetterBlockerCompetition::CanEventBePlayed() {
  if (!CanRegister() || !_competition) return false;
  if (_competition->RegistrationStatus() != RegistrationStatus::Registered) return false;
  if (_competition->Stage() != CompetitionStage::Running) return false;
  if (IsEndOfContentReached()) return false;
  // The cooldown is judged on the view data, so that is brought up to date from the stored state
  // first.
  UpdateViewData(false);
  return !_popupViewData->IsInCooldown();
}

std::string LetterBlockerCompetition::SetCoolDown() const {
  const DateTime next =
      Clock::UtcNow() + TimeSpan::FromMinutes(GetApplicationSetting().CooldownMinutes);
  // The text form is what the player state stores: UTC with seven digits of fraction and a closing
  // Z. GetCoolDown parses it again.
  return next.ToString("yyyy-MM-ddTHH:mm:ss.fffffff") + "Z";
}

std::optional<DateTime> LetterBlockerCompetition::GetCoolDown(const std::string& text) {
  // An empty text means that no cooldown has been set.
  if (text.empty()) return std::nullopt;
  return DateTime::Parse(text);
}

// Copies streak, seen level and next try from the stored state to both sets of view data, so that
// popups, badge and scheduler agree. Either target may be missing, as during Init.
void LetterBlockerCompetition::UpdateViewData(bool fromWelcomePopup) {
  const auto state = GetPlayerState<LetterBlockerCompetitionPlayerState>();
  const std::optional<DateTime> nextTry = GetCoolDown(state.NextTry);
  if (_popupViewData)
    _popupViewData->Update(state.CurrentStreak, state.SeenLevel, nextTry, fromWelcomePopup);
  if (_popupScheduler)
    _popupScheduler->UpdateViewData(state.CurrentStreak, state.SeenLevel, nextTry,
                                    fromWelcomePopup);
}

std::shared_ptr<LetterBlockerViewData> LetterBlockerCompetition::GetPopupViewData(
    bool fromWelcomePopup) {
  UpdateViewData(fromWelcomePopup);
  return _popupViewData;
}

// Places the board request when the event can be played and withdraws it otherwise, after an
// optional delay in seconds.
Task<> LetterBlockerCompetition::UpdateBoardPropertiesRequest(int delaySeconds) {
  co_await Delay(Seconds(delaySeconds));
  // Tested after the delay, because the competition may have changed during the wait.
  if (!_coreInput || !_competition) co_return;
  if (CanEventBePlayed()) {
    const auto state = GetPlayerState<LetterBlockerCompetitionPlayerState>();
    auto request = std::make_shared<puzzle::ExternalBoardPropertiesRequest>();
    request->RequesterId = GetRequesterId();
    request->HappeningsId = GetHappenignsId();
    request->Priority = _gameEventData->CorePriority;
    // The streak is the zero-based index of the next board: at a streak of 0 it is the first one,
    // at 2 the third. An index past the end throws, so the end-of-content test in CanEventBePlayed
    // has to come first.
    request->BoardSize = _gameEventData->Boards.at(static_cast<std::size_t>(state.CurrentStreak));
    request->BoardAddons = _gameEventData->BoardAddons;
    request->Progress = state.CurrentStreak;
    // The request is shared with the puzzle core and can outlive this object. The captured life
    // token makes a late callback do nothing.
    request->OnRequestDiscarded = [this, life = Life()] {
      if (life) OnRequestDiscarded();
    };
    request->OnRequestApproved = [this, life = Life()](GameResult result,
                                                       const std::string& requesterId) {
      if (life) OnRequestApproved(result, requesterId);
    };
    request->GameModeTier1 = "Standard";
    request->GameModeTier2 = std::string(kGameType);
    // Kept as a sign that a result is expected; OnLevelCompleted ignores results without it.
    _externalBoardPropertiesRequest = request;
    _coreInput->Requests.AddExternalRequest(std::move(request));
  } else {
    // Withdrawn by the happenings id, so a board requested earlier is not offered once the event
    // cannot be played.
    _coreInput->Requests.RemoveExternalRequest(GetHappenignsId());
    _externalBoardPropertiesRequest.reset();
  }
}

void LetterBlockerCompetition::OnRequestApproved(GameResult result,
                                                 const std::string& requesterId) {
  if (requesterId != GetRequesterId()) {
    CDebug::LogError(
        "RequesterId does not match. The finished game was probably started before the event was "
        "started. Ignoring result.");
    return;
  }
  OnLevelCompleted(result).Forget();
}

Task<> LetterBlockerCompetition::OnLevelCompleted(GameResult result) {
  // A result counts while a request is held. As the request is released below before the first
  // wait, a second approval for the same game ends here.
  if (!_externalBoardPropertiesRequest) co_return;
  _gameResult = result;
  auto state = GetPlayerState<LetterBlockerCompetitionPlayerState>();
  // A win takes a streak of 2 to 3. Any other result sets streak and seen level to 0 and starts
  // the cooldown.
  if (result == GameResult::Win) {
    ++state.CurrentStreak;
  } else {
    state.NextTry = SetCoolDown();
    state.SeenLevel = 0;
    state.CurrentStreak = 0;
  }
  // The scheduler gets the new state before the write, which may take several attempts and
  // seconds.
  HandToScheduler(state);
  _externalBoardPropertiesRequest.reset();
  co_await StoreState(state);
  // Reached after a successful write; if StoreState throws, the view data and badge are not
  // refreshed here.
  UpdateViewData(false);
  UpdateBadge();
  InternalUpdate();
}

// Writes the state up to three times. Two refusals cost two waits of 2 seconds, and a third
// refusal throws instead of waiting again, so a caller that awaits it does not go on as if the
// state were stored.
Task<> LetterBlockerCompetition::StoreState(LetterBlockerCompetitionPlayerState state) {
  for (int attempt = 1;; ++attempt) {
    const competitions::CompetitionsResult result = co_await SetPlayerState(state);
    if (result.HasSucceeded()) co_return;
    Report("The letter blocker could not store the player's state, attempt " +
           std::to_string(attempt));
    if (attempt >= kStateWriteAttempts) {
      throw std::runtime_error("The letter blocker's state was not stored");
    }
    co_await Delay(kStateWriteRetry);
  }
}

void LetterBlockerCompetition::HandToScheduler(const LetterBlockerCompetitionPlayerState& state) {
  if (_popupScheduler) _popupScheduler->UpdatePlayerState(state);
}

void LetterBlockerCompetition::OnTimeToShowProgressionPopup() {
  // The message animations also finish when no event game was played; without a result there is
  // nothing to refresh.
  if (!_gameResult) return;
  UpdateViewData(false);
  _gameResult.reset();
}

void LetterBlockerCompetition::JoinCompetition(const competitions::CompetitionPtr& competition) {
  // The welcome popup names the competition it was opened for, and a join for another one is left
  // alone.
  if (competition == _competition) JoinCompetitionAsync().Forget();
}

Task<> LetterBlockerCompetition::JoinCompetitionAsync() {
  competitions::CompetitionsResult result;
  {
    // The screen stays locked from here until the registration has answered. Leaving the block
    // releases the lock, before the result is looked at.
    std::optional<ScreenLocker> lock;
    if (_screenLocker) lock.emplace(*_screenLocker);
    // Before the scheduler has started it has no close notice to skip, and the join goes on.
    if (_metaPopupSchedulerService && _metaPopupSchedulerService->IsInitialized())
      _metaPopupSchedulerService->System().SkipNextLegacyClosePopup();
    if (_welcomePopupController) _welcomePopupController->CloseView();
    result = co_await _competitionsApi->RegisterTo(_competition);
  }
  if (!result.HasSucceeded()) {
    // The error in its text form, class and message, as every competitions error is written.
    const std::string error = result.Error() ? result.Error()->ToString() : "";
    CDebug::LogError("Failed to join competition");
    CrashReporter::Log("Failed to join competition, " + error);
    co_return;
  }
  auto state = GetPlayerState<LetterBlockerCompetitionPlayerState>();
  state.Introduced = true;
  // The introduction is handed over and stored before the main popup opens, so the welcome popup
  // is not due again.
  HandToScheduler(state);
  co_await StoreState(state);
  // The flag tells the view data that the player arrives from the welcome popup.
  const auto viewData = GetPopupViewData(true);
  if (_popupService) co_await _popupService->ShowMainPopup(viewData);
}

void LetterBlockerCompetition::OnBadgeClicked() {
  UpdateViewData(false);
  if (!_popupService) return;
  const RegistrationStatus status = _competition->RegistrationStatus();
  // The welcome popup serves two cases: a player who can still join and one who must wait out a
  // cooldown. The second is tested before the main popup, since such a player is registered as
  // well.
  if (status == RegistrationStatus::Open || _popupViewData->IsInCooldown()) {
    _popupService->ShowWelcomePopup(_popupViewData).Forget();
  } else if (status == RegistrationStatus::Registered &&
             _competition->Stage() == CompetitionStage::Running) {
    _popupService->ShowMainPopup(_popupViewData).Forget();
  }
}

void LetterBlockerCompetition::OnProgressedVisuallyComplete() {
  auto state = GetPlayerState<LetterBlockerCompetitionPlayerState>();
  // The popup has now played the climb up to the current streak, so the next visit need not show
  // it again.
  state.SeenLevel = state.CurrentStreak;
  HandToScheduler(state);
  StoreState(state).Forget();
}

void LetterBlockerCompetition::OnClaimedRewards(const competitions::CompetitionPtr& competition) {
  // Compared by id, so another object for the same competition is accepted as well.
  if (!competition || competition->Definition().Id != Definition().Id) return;
  RemoveBadge();
  ClaimGrandPrize().Forget();
}

// The payment and its record are one frame's work, so that no quit or failure comes between them;
// a later look at the last level finds the record and only completes. The completed event is
// counted in the statistics once the payment has gone through.
Task<> LetterBlockerCompetition::ClaimGrandPrize() {
  auto state = GetPlayerState<LetterBlockerCompetitionPlayerState>();
  if (!state.GrandPrizePaid && _transactionController) {
    const TransactionPtr transaction = TransactionResourceKeys::Receive(
        {.EconomyEngagementReason = std::string(kEconomyReason)}, GetApplicationSetting().Rewards);
    state.GrandPrizePaid = true;
    HandToScheduler(state);
    // Both tasks are created before the first wait: the write that marks the prize as paid and the
    // payment itself. Waiting between them would open a gap in which one could happen without the
    // other.
    Task<> stored = StoreState(state);
    Task<TransactionResult> payment = _transactionController->HandleTransactionAsync(transaction);
    co_await stored;
    const TransactionResult paid = co_await payment;
    if (!paid.Success) {
      Report("The letter blocker's grand prize was refused");
      // A refused payment takes the mark back and stores that too. The competition is not
      // completed, so the player can claim again.
      state.GrandPrizePaid = false;
      HandToScheduler(state);
      co_await StoreState(state);
      co_return;
    }
    // Counted once the prize is paid, so that a refused payment tried again counts once.
    if (_statisticsSystem) {
      _statisticsSystem->CreateAndCommitTransaction<EventStatsTransaction>(
          [](EventStatsTransaction& record) {
            record.VodeDuzEventsCompleted = vantor::StatisticEntry::CreateOne();
          });
    }
  }
  co_await CompleteCompetition();
}

Task<> LetterBlockerCompetition::CompleteCompetition() {
  // Init, OnUpdate and the claim can all ask for completion, so a call made while one is under way
  // returns at once.
  if (_completing) co_return;
  _completing = true;
  for (int attempt = 1; attempt <= kCompleteAttempts; ++attempt) {
    const auto result = co_await _competitionsApi->Complete(_competition);
    if (result.HasSucceeded()) break;
    Report("The letter blocker could not complete its competition");
    // Each failure is followed by a wait, the last one too, so three failures hold the guard for
    // at least 6 seconds. After that a later update may start anew.
    co_await Delay(kStateWriteRetry);
  }
  _completing = false;
}

void LetterBlockerCompetition::RemoveBadge() {
  if (_badgeController && _competition) _badgeController->RemoveBadge(Definition().Id);
}

Task<> LetterBlockerCompetition::OnEventStart() {
  InternalUpdate();
  co_await TessaryCompetition::OnEventStart();
}

Task<> LetterBlockerCompetition::OnEventEnd() {
  // The end of the event is handled here, so the badge's timer must not ask for a new board
  // afterwards.
  if (_badgeService) _badgeService->OnTimerFinished.Unsubscribe(*this);
  RemoveBadge();
  InternalUpdate();
  co_await TessaryCompetition::OnEventEnd();
}

Task<> LetterBlockerCompetition::OnClaimPeriodEnd() {
  InternalUpdate();
  co_await TessaryCompetition::OnClaimPeriodEnd();
}

void LetterBlockerCompetition::OnUpdate() {
  InternalUpdate();
  const auto state = GetPlayerState<LetterBlockerCompetitionPlayerState>();
  // A paid prize with the player still registered means the completion has not gone through. It is
  // tried again on updates until the status changes.
  if (state.GrandPrizePaid && _competition->RegistrationStatus() == RegistrationStatus::Registered)
    CompleteCompetition().Forget();
}

// A player who joins while a game is left under way finds the event's button on the home screen
// at once: the home screen's badges are counted again.
void LetterBlockerCompetition::OnRegistered() {
  InternalUpdate();
  if (_badgeController) _badgeController->UpdateBadgeList();
}

void LetterBlockerCompetition::OnCompleted() {
  InternalUpdate();
  // Cancelled before the last count of the badges, which is made directly below.
  _updates.Cancel();
  RemoveBadge();
  if (_badgeController) _badgeController->UpdateBadgeList();
}

void LetterBlockerCompetition::OnCompetitionUpdated() {
  if (_badgeController) _badgeController->UpdateBadgeList();
}

// Waits a second after the timer before looking again whether a board may be requested.
void LetterBlockerCompetition::OnTimerFinished() { UpdateBoardPropertiesRequest(1).Forget(); }

std::string LetterBlockerCompetition::CompetitionId() const {
  // Gives an empty id while no competition is set, where Definition could not be asked.
  return _competition ? Definition().Id : std::string();
}

bool LetterBlockerCompetition::BadgeShouldBeDisplayed() {
  return _badgeService && _badgeService->BadgeShouldBeDisplayed();
}

void LetterBlockerCompetition::OnBadgeAdded(HomeScreenBadge& badge) {
  if (_badgeService) _badgeService->OnBadgeAdded(badge);
  InternalUpdate();
}

// The badge itself is not needed: both ways a click can arrive lead to the same handler.
void LetterBlockerCompetition::OnBadgeClicked(HomeScreenBadge& /*badge*/) { OnBadgeClicked(); }

void LetterBlockerCompetition::UpdateBadge() {
  if (_badgeService) _badgeService->UpdateBadge();
}

void LetterBlockerCompetition::Dispose() {
  // A dropped competition leaves no badge behind that would open nothing.
  RemoveBadge();
  // The badge service loses its listeners before it is disposed, so nothing it does then calls
  // back into this object.
  if (_badgeService) {
    _badgeService->OnBadgeClickedEvent.Unsubscribe(*this);
    _badgeService->OnTimerFinished.Unsubscribe(*this);
    _badgeService->Dispose();
  }
  if (_collectionMessagesModel) _collectionMessagesModel->OnAllMessagesAnimated.Unsubscribe(*this);
  // The popup controllers come from the shared reference; without this step a later click could
  // reach a disposed competition.
  if (_welcomePopupController) _welcomePopupController->OnJoinCompetitionClicked.Unsubscribe(*this);
  if (_progressionPopupController) _progressionPopupController->OnClaimedRewards.Unsubscribe(*this);
  _updates.Cancel();
  // The base class comes last, after the steps above have used the competition and the services.
  TessaryCompetition::Dispose();
}

}  // namespace tessary
