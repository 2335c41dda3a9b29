/*
 * Turns collected items into a player's score in a timed competition and ties that score to a home
 * screen badge, popups and a popup scheduler. Init builds the helpers in dependency order; from
 * then on the message service reports amounts to ScoreReceived, which joins the player first if
 * needed and then adds the score. The badge service decides when the badge is visible and which
 * popup a click opens, while the popup service saves the player state and passes it on to the
 * badge. The claim signal of the standings popup leads to Complete on the competitions API.
 * OnCompleted and Dispose undo the subscriptions.
 */
#include "features/live_events/leaderboard/leaderboard_competition.h"

#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/ui/scheduler/meta_popup_scheduler_service.h"
#include "features/live_events/competitions/competition_badge_controller.h"
#include "features/live_events/leaderboard/leaderboard_collection_badge.h"
#include "features/live_events/leaderboard/leaderboard_collection_controller.h"
#include "features/live_events/leaderboard/leaderboard_collection_info_popup_controller.h"
#include "features/live_events/leaderboard/leaderboard_collection_welcome_popup_controller.h"
#include "features/live_events/leaderboard/leaderboard_competition_popup_scheduler.h"
#include "foundation/logging/cdebug.h"
#include "platform/core/async/waits.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/services/reporting/crash_reporter.h"

namespace tessary {
namespace {

using competitions::CompetitionStage;
using competitions::RegistrationStatus;

// An empty handle stays empty, so a popup missing from the reference is tolerated. A popup of
// another class makes the reference cast throw std::bad_cast, which ends the construction of the
// competition.
template <class T>
Handle<T> PopupOf(const Handle<NavigationLayerController>& popup) {
  if (!popup) return {};
  return &dynamic_cast<T&>(*popup);
}

}  // namespace

// The popup service.

LeaderboardCompetitionPopupService::LeaderboardCompetitionPopupService(
    competitions::CompetitionPtr competition, competitions::ICompetitionsApi& competitionsApi,
    Handle<LeaderboardCollectionWelcomePopupController> welcomePopupController,
    Handle<LeaderboardCollectionController> progressionPopupController,
    Handle<LeaderboardCollectionInfoPopupController> infoPopupController)
    : CompetitionPopupService(std::move(competition), competitionsApi, welcomePopupController,
                              progressionPopupController, infoPopupController),
      _welcomePopupController(welcomePopupController),
      _progressionPopupController(progressionPopupController) {}

Task<> LeaderboardCompetitionPopupService::ShowWelcomePopup(CompetitionPopupDataPtr popupData,
                                                            DoneCallback onDone) {
  co_await Show(_welcomeController, std::move(popupData));
  // The callback runs after Show has finished, which lets ShowMainPopup save the introduction
  // before it goes on to the standings.
  if (onDone) onDone();
}

// Shows the welcome popup first to a player not yet introduced, then the standings, and saves the
// state the standings hand back. With popup data of another type, or without a standings popup, it
// ends early and does not call onDone.
Task<> LeaderboardCompetitionPopupService::ShowMainPopup(CompetitionPopupDataPtr popupData,
                                                         DoneCallback onDone) {
  auto data = std::dynamic_pointer_cast<const LeaderboardCollectionPopupData>(popupData);
  if (!data || !_progressionPopupController) co_return;
  // Outside the Running stage the introduction is skipped, so a player who comes after the end
  // goes straight to the standings.
  if (!data->PlayerState.Introduced && _competition->Stage() == CompetitionStage::Running) {
    co_await ShowWelcomePopup(data, [this, data] {
      // The popup data is held as const, so the flag is set on a copy of the state and the copy is
      // saved.
      auto state = data->PlayerState;
      state.Introduced = true;
      SetPlayerState(state);
    });
  }
  co_await _progressionPopupController->Setup(data).AddToFlow();
  // An empty result means there is no state to save. A result of any other type than
  // LeaderboardCompetitionPlayerState would make the any_cast throw.
  if (const auto result = _progressionPopupController->ViewResult(); result.has_value()) {
    const auto state = std::any_cast<LeaderboardCompetitionPlayerState>(result);
    SetPlayerState(state);
    // The badge is handed the very state being saved, so this step needs no second read. Both the
    // service and the badge may be absent.
    if (_badgeService) {
      if (auto* badge = _badgeService->LeaderboardBadge()) badge->UpdateNotificationBadge(state);
    }
  }
  if (onDone) onDone();
}

// The badge service.

LeaderboardCompetitionBadgeService::LeaderboardCompetitionBadgeService(
    competitions::CompetitionPtr competition, LeaderboardCollectionGameEventData applicationSetting,
    LeaderboardCompetitionPopupService& popupService,
    const IReadOnlyCoreProgressionUserStateModel& progression)
    : CompetitionBadgeService(std::move(competition)),
      _applicationSetting(std::move(applicationSetting)),
      _popupService(popupService),
      _coreMetaProgression(progression) {}

bool LeaderboardCompetitionBadgeService::BadgeShouldBeDisplayed() {
  // The level gate comes before the stage: with a requirement of 20, a player with 19 won levels
  // sees no badge even while the event runs, and one with 20 does.
  if (_coreMetaProgression.WonLevels() < _applicationSetting.LevelRequirement) return false;
  if (!_competition) return false;
  if (_competition->Stage() == CompetitionStage::Running) return true;
  // After the end the badge stays for registered players alone, who may still have a result to
  // look at; someone who never joined loses it.
  return _competition->Stage() == CompetitionStage::Finished &&
         _competition->RegistrationStatus() == RegistrationStatus::Registered;
}

LeaderboardCompetitionPlayerState LeaderboardCompetitionBadgeService::GetPlayerState() const {
  return TessaryCompetition::ReadPlayerState<LeaderboardCompetitionPlayerState>(_competition);
}

LeaderboardCollectionBadge* LeaderboardCompetitionBadgeService::LeaderboardBadge() const {
  // The handle can still be set when the scene object behind it has been destroyed, so both are
  // tested. The cast then gives null for a badge of another class.
  if (!_badge || _badge->Object().IsDestroyed()) return nullptr;
  return dynamic_cast<LeaderboardCollectionBadge*>(_badge.Get());
}

void LeaderboardCompetitionBadgeService::OnBadgeAdded(HomeScreenBadge& badge) {
  // The base class takes the badge first, because UpdateBadge works on the stored _badge and not
  // on this argument.
  CompetitionBadgeService::OnBadgeAdded(badge);
  UpdateBadge();
}

void LeaderboardCompetitionBadgeService::UpdateBadge() {
  if (auto* badge = LeaderboardBadge())
    badge->Setup(GetPlayerState(), _competition, _applicationSetting);
}

void LeaderboardCompetitionBadgeService::OnBadgeClicked(HomeScreenBadge& /*badge*/) {
  // The popup data is built anew for this click, so it carries the player state as it is now. The
  // settings are copied into a shared object that the popup can keep.
  auto data = std::make_shared<LeaderboardCollectionPopupData>(
      _competition, std::make_shared<LeaderboardCollectionGameEventData>(_applicationSetting),
      GetPlayerState(), _competition->Player());
  // Open leads to the welcome popup, where the player can still join, and Registered to the
  // standings. With any other status the click does nothing.
  switch (_competition->RegistrationStatus()) {
    case RegistrationStatus::Open:
      _popupService.ShowWelcomePopup(std::move(data)).Forget();
      break;
    case RegistrationStatus::Registered:
      _popupService.ShowMainPopup(std::move(data)).Forget();
      break;
    default:
      break;
  }
}

// The competition.

LeaderboardCompetition::LeaderboardCompetition(
    ICollectionMessagesController& collectionMessageController,
    CoreMetaProgressionUserStateModel& userStateModel, economy::ICurrencyApi& currencyApi,
    CompetitionBadgeController& badgeController, const TessaryCompetitionReferences& references,
    const PopupSchedulerApplicationSetting& popupSchedulerApplicationSetting,
    PopupSchedulerUserStateModel& popupSchedulerUserStateModel,
    MetaPopupSchedulerService& metaPopupSchedulerService, TessaryWalletWrapper& walletWrapper)
    : TessaryCompetition(collectionMessageController, currencyApi, walletWrapper) {
  const auto* reference =
      dynamic_cast<const CollectionLeaderboardUIReference*>(references.GetReference(kGameType));
  // Without a reference for this game type all pointers below stay null and the handles empty. The
  // later methods test for that, so the competition exists but offers no badge and no
  // registration.
  if (!reference) return;
  _welcomePopupController =
      PopupOf<LeaderboardCollectionWelcomePopupController>(reference->WelcomePopup);
  _progressionPopupController = PopupOf<LeaderboardCollectionController>(reference->ProgressPopup);
  _infoPopupController = PopupOf<LeaderboardCollectionInfoPopupController>(reference->InfoPopup);
  _badgePosition = reference->BadgePosition;
  _badgeTemplate = reference->BadgeTemplate.As<LeaderboardCollectionBadge>();
  _badgeController = badgeController;
  _popupSchedulerApplicationSetting = &popupSchedulerApplicationSetting;
  _popupSchedulerUserStateModel = &popupSchedulerUserStateModel;
  _metaPopupSchedulerService = &metaPopupSchedulerService;
  _userStateModel = &userStateModel;
  _collectionMessageDefinitionOverrides = reference->CollectionMessageDefinitionOverrides;
  if (_progressionPopupController) {
    // The subscription is kept in _claims so that Dispose can cancel it; the popup controller
    // comes from the shared reference and is not owned here.
    _claims = _progressionPopupController->OnClaimFlowDone.Subscribe(
        *this, &LeaderboardCompetition::ClaimFlowStarted);
  }
}

// EndLifetime runs in the destructor body, while the members of this class still exist.
LeaderboardCompetition::~LeaderboardCompetition() { EndLifetime(); }

bool LeaderboardCompetition::CanRegister() {
  // The requirement itself is enough: at a LevelRequirement of 20, 20 won levels pass. Without a
  // user state model nobody can register.
  return _userStateModel &&
         _userStateModel->WonLevels() >= GetApplicationSetting().LevelRequirement;
}

void LeaderboardCompetition::Init(competitions::CompetitionPtr competition,
                                  competitions::ICompetitionsApi& competitionsApi) {
  // The base class goes first, since the setup steps below read _competition and _competitionsApi.
  TessaryCompetition::Init(std::move(competition), competitionsApi);
  SetupMessageService();
  SetupPopupService();
  if (_userStateModel) {
    // The badge service takes the popup service by reference, so SetupPopupService must have run
    // before this line.
    _badgeService = std::make_unique<LeaderboardCompetitionBadgeService>(
        _competition, GetApplicationSetting(), *_popupService, *_userStateModel);
    // The two services need each other. The popup service is built first and learns of the badge
    // service here, so that it can refresh the badge after the standings close.
    _popupService->SetBadgeService(*_badgeService);
  }
  RefreshBadgeList();
  _popupScheduler = CreateTessaryPopupScheduler();
  // The cast gives null when no scheduler was created, and then nothing is registered.
  if (auto* scheduler =
          dynamic_cast<LeaderboardCompetitionPopupScheduler*>(_popupScheduler.get())) {
    // The view data is set before the registration, because ShouldShowPopup answers false as long
    // as there is none.
    scheduler->SetupViewData(_competition, GetApplicationSetting());
    if (_metaPopupSchedulerService) _metaPopupSchedulerService->RegisterPopupScheduler(*scheduler);
  }
  // Any update of the competition can change whether the badge is due, so the list is counted
  // again each time.
  _updates = _competition->UpdatedEvent.Subscribe(*this, &LeaderboardCompetition::RefreshBadgeList);
}

void LeaderboardCompetition::SetupMessageService() {
  _messageService = std::make_unique<CompetitionMessageService>(
      false, 10, _competition, GetApplicationSetting(), _collectionMessageDefinitionOverrides,
      _collectionMessageController);
  // This is where scores enter the class: the amount in each message goes to ScoreReceived.
  _messageService->OnMessageReceived.Subscribe(*this, &LeaderboardCompetition::ScoreReceived);
}

void LeaderboardCompetition::SetupPopupService() {
  _popupService = std::make_unique<LeaderboardCompetitionPopupService>(
      _competition, *_competitionsApi, _welcomePopupController, _progressionPopupController,
      _infoPopupController);
}

std::unique_ptr<TessaryLegacyUIPopupScheduler>
LeaderboardCompetition::CreateTessaryPopupScheduler() {
  const auto settings = GetApplicationSetting();
  // Without a schedule in the settings, or without the user state models, no scheduler is made and
  // the welcome popup does not come up by itself.
  if (!settings.ScheduledPopupData || !_popupSchedulerUserStateModel || !_userStateModel) {
    return nullptr;
  }
  // The application setting is dereferenced without its own test, because the constructor sets it
  // together with the two models tested above.
  return std::make_unique<LeaderboardCompetitionPopupScheduler>(
      quenby::ScheduledPopupData{}, *settings.ScheduledPopupData, *_popupSchedulerUserStateModel,
      *_popupSchedulerApplicationSetting, _welcomePopupController,
      GetPlayerState<LeaderboardCompetitionPlayerState>(), *_userStateModel);
}

void LeaderboardCompetition::ScoreReceived(int amount) {
  switch (_competition->RegistrationStatus()) {
    case RegistrationStatus::Open:
      // The first items register the player, and their amount is carried through the registration
      // and scored afterwards.
      JoinAndScore(amount).Forget();
      break;
    case RegistrationStatus::Registered:
      AddScore(amount).Forget();
      break;
    default:
      break;
  }
}

Task<competitions::CompetitionsResult> LeaderboardCompetition::JoinCompetitionAsync() {
  // A finished registration is replaced by a new one, so a failed attempt can be repeated. While
  // one is under way the second caller waits for the same result: if 5 and then 3 items arrive
  // during a successful registration, one RegisterTo call serves both and 8 are added in all.
  if (!_registration || _registration->IsDone()) {
    _registration = _competitionsApi->RegisterTo(_competition);
  }
  return *_registration;
}

Task<> LeaderboardCompetition::JoinAndScore(int amount) {
  const auto result = co_await JoinCompetitionAsync();
  // After a failed registration the method stops here and the amount is not scored. The error is
  // logged and reported, with a placeholder text when the result carries none.
  if (result.HasFailed()) {
    const std::string message =
        fmt::format("Failed to join competition, {0}",
                    result.Error() ? result.Error()->ToString() : std::string("unknown"));
    CDebug::LogError(message);
    CrashReporter::LogException(message);
    co_return;
  }
  auto state = GetPlayerState<LeaderboardCompetitionPlayerState>();
  // Someone who joined by playing counts as introduced, so ShowMainPopup will not put the welcome
  // popup before the standings. Writing only on a change spares a write when several amounts wait
  // for the same registration.
  if (!state.Introduced) {
    state.Introduced = true;
    SetPlayerState(state).Forget();
  }
  co_await AddScore(amount);
}

Task<> LeaderboardCompetition::AddScore(int amount) {
  // The score and the update are awaited together, and the badge is refreshed when both are done.
  co_await WhenAll(Task<>(_competitionsApi->AddScore(amount, _competition)),
                   Task<>(_competitionsApi->Update()));
  UpdateNotification();
}

void LeaderboardCompetition::UpdateNotification() {
  auto* badge = _badgeService ? _badgeService->LeaderboardBadge() : nullptr;
  if (badge) badge->UpdateNotificationBadge(GetPlayerState<LeaderboardCompetitionPlayerState>());
}

void LeaderboardCompetition::OnUpdate() {
  // The notification matters to a registered player during the event; in other stages the badge is
  // left as it is.
  if (_competition->Stage() == CompetitionStage::Running &&
      _competition->RegistrationStatus() == RegistrationStatus::Registered) {
    UpdateNotification();
  }
}

void LeaderboardCompetition::RefreshBadgeList() {
  if (_badgeController) _badgeController->UpdateBadgeList();
}

Task<> LeaderboardCompetition::OnEventStart() {
  // The badge list is counted before the base class does its own work for the new stage, which may
  // take several frames.
  RefreshBadgeList();
  co_await TessaryCompetition::OnEventStart();
}

Task<> LeaderboardCompetition::OnEventEnd() {
  RefreshBadgeList();
  co_await TessaryCompetition::OnEventEnd();
}

Task<> LeaderboardCompetition::OnClaimPeriodEnd() {
  RefreshBadgeList();
  co_await TessaryCompetition::OnClaimPeriodEnd();
}

void LeaderboardCompetition::OnCompleted() {
  // The message service leaves the receivers first and then loses its listener, so no further
  // amount reaches ScoreReceived.
  if (_messageService) {
    _messageService->UnregisterAsReceiver();
    _messageService->OnMessageReceived.Unsubscribe(*this);
  }
  if (_badgeController) {
    // The badge is taken away by its id first, and the list is then counted again without it.
    _badgeController->RemoveBadge(Definition().Id);
    _badgeController->UpdateBadgeList();
  }
  _competitionsApi->Update().Forget();
  // With the subscription cancelled, later updates of this competition no longer refresh the badge
  // list.
  _updates.Cancel();
}

void LeaderboardCompetition::Dispose() {
  // A dropped competition leaves no badge behind that would open nothing.
  if (_badgeController) _badgeController->RemoveBadge(Definition().Id);
  // The popup controller can outlive this competition, and a claim signal must not reach it after
  // disposal.
  _claims.Cancel();
  if (_messageService) {
    _messageService->UnregisterAsReceiver();
    _messageService->OnMessageReceived.Unsubscribe(*this);
  }
  _updates.Cancel();
  TessaryCompetition::Dispose();
}

void LeaderboardCompetition::ClaimFlowStarted(std::string competitionId) {
  // The signal names a competition by id, and one for another competition is ignored. The null
  // test comes first because Definition needs a competition.
  if (!_competition || competitionId != Definition().Id) return;
  Claim().Forget();
}

Task<> LeaderboardCompetition::Claim() {
  // Both are copied into the coroutine's frame, so they stay valid for the steps after the wait
  // even if the members change meanwhile.
  const auto competition = _competition;
  const Handle<LeaderboardCollectionController> popup = _progressionPopupController;
  co_await _competitionsApi->Complete(competition);
  // The handle is tested after the wait, as the popup may have gone in the meantime.
  if (popup) popup->CompetitionCompleted();
}

std::string LeaderboardCompetition::CompetitionId() const {
  return _competition ? Definition().Id : std::string();
}

bool LeaderboardCompetition::BadgeShouldBeDisplayed() {
  return _badgeService && _badgeService->BadgeShouldBeDisplayed();
}

void LeaderboardCompetition::OnBadgeAdded(HomeScreenBadge& badge) {
  // A failure while the badge is set up is logged and not passed on to the caller that added it.
  // If the badge service throws, the animation target is not set either.
  try {
    if (_badgeService) _badgeService->OnBadgeAdded(badge);
    SetMessageAnimationTarget(badge);
  } catch (const std::exception& failure) {
    CDebug::LogError(failure.what());
  }
}

void LeaderboardCompetition::SetMessageAnimationTarget(HomeScreenBadge& badge) {
  // Collected items fly to the badge, so the message service needs the target of the badge just
  // added.
  if (_messageService) _messageService->SetAnimationTarget(badge.AnimationTarget());
}

void LeaderboardCompetition::OnBadgeClicked(HomeScreenBadge& badge) {
  if (_badgeService) _badgeService->OnBadgeClicked(badge);
}

void LeaderboardCompetition::UpdateBadge() {
  if (_badgeService) _badgeService->UpdateBadge();
}

Handle<HomeScreenBadge> LeaderboardCompetition::BadgeTemplate() const { return _badgeTemplate; }

}  // namespace tessary
