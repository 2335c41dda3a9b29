/*
 * Plays one showing of a reward wheel, from the tap to the paid reward. The controller turns every
 * configured reward into a transaction and a wheel slice at the same index, so the index the wheel
 * stops on finds its payment directly. The view forwards taps and wheel events, and the
 * controller's listening and spinning flags decide which of them count. A spin runs through
 * SpinWheel, the wheel, SpinWheelDone and GiveOutReward, after which the popup closes or is made
 * ready again. Setup has to come before the popup is shown, because the slices are built from its
 * data.
 */
#include "features/spinner/popup/spinner_popup.h"

#include "app/meta/quests/quest_objective_tracker.h"
#include "app/shell/currencies/currency_models.h"
#include "app/shell/language/script_localization.h"
#include "app/shell/time/time_utility.h"
#include "app/shell/transactions/currency_transactions.h"
#include "app/shell/transactions/transaction_controller.h"
#include "app/shell/widgets/label_timer.h"
#include "app/ui/items/animatable_item_view.h"
#include "app/ui/top_bar/top_bar_controller.h"
#include "features/ads/layer/ads_api.h"
#include "features/ads/rules/rewarded_videos.h"
#include "foundation/logging/cdebug.h"
#include "platform/core/async/waits.h"
#include "platform/core/lifetime/scope_exit.h"
#include "platform/engine/animation/clip_player.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/services/reporting/crash_reporter.h"

namespace tessary::spinner {
namespace {

// The first two waits run one after the other before a payment is sent: 250 ms with the bar hidden
// and 500 ms with it shown, so 750 ms after the wheel stops.
constexpr Seconds kBeforeTopBar = 250ms;
constexpr Seconds kTopBarShown = 500ms;
constexpr Seconds kBeforeFlight = 250ms;

void Report(const std::string& message) {
  CDebug::LogError(message);
  CrashReporter::LogException(message);
}

const char* ObjectiveOf(SpinnerPopupType type) {
  switch (type) {
    case SpinnerPopupType::Free:
      return "free_spin";
    case SpinnerPopupType::Bonus:
      return "bonus_spin";
    case SpinnerPopupType::Weekly:
      return "weekly_spin";
  }
  // Reached only by a value outside the listed types, which then counts as a free spin.
  return "free_spin";
}

bool HasVideo(const std::optional<SpinnerPopupData::RewardedVideoSpinnerSetting>& video) {
  return video.has_value();
}

}  // namespace

void SpinnerPopupView::Describe(Fields& f) {
  UIPopupView::Describe(f);
  f("Title", _title)("Description", _description)("UnavailableText", _unavailableText);
  f("Timer", _timer)("Spinner", _spinner)("RewardItemView", _rewardItemView);
  f("DoubleRewardsViewAnimation", _doubleRewardsViewAnimation)("DoubleRewardsClip",
                                                               _doubleRewardsClip);
  f("DoubleRewardsViewAudioData", _doubleRewardsViewAudioData);
  f("SpinButton", _spinButton)("RewardedVideoSpinButton", _rewardedVideoSpinButton);
  f("TimerRewardedVideo", _timerRewardedVideo)("DoubleRewardSpinButton", _doubleRewardSpinButton);
  f("ExtraCloseButton", _extraCloseButton);
}

void SpinnerPopupView::Awake() {
  UIPopupView::Awake();
  _spinButton->OnButtonClick.Subscribe(*this, [this] { OnSpinClicked.Raise(); });
  _rewardedVideoSpinButton->OnButtonClick.Subscribe(*this,
                                                    [this] { OnRewardedVideoSpinClicked.Raise(); });
  _doubleRewardSpinButton->OnButtonClick.Subscribe(*this,
                                                   [this] { OnDoubleRewardSpinClicked.Raise(); });
  if (_extraCloseButton)
    _extraCloseButton->OnButtonClick.Subscribe(*this, [this] { ClosePressed(); });
  _spinner->OnSpinnerDone.Subscribe(*this, &SpinnerPopupView::GameComponentDone);
  _spinner->OnSpinnerError.Subscribe(*this, [this] { OnError.Raise(); });
}

void SpinnerPopupView::SetupView(const SpinnerPopupData& data, std::vector<SpinnerData> slices) {
  // Only the address is kept, so the data must outlive its use here. In return RefreshView sees
  // each change the controller makes to the free spins without being handed the data again.
  _viewData = &data;
  RefreshView(false);
  if (_description) _description->SetText(data.Description);
  _spinner->Setup(std::move(slices), *_audioCenterController);
}

// Runs when the popup is shown and again after a spin that leaves it open. The description and the
// slices are set once in SetupView and stay as they are.
void SpinnerPopupView::RefreshView(bool rewardsDoubled) {
  const SpinnerPopupData& data = *_viewData;
  _title->SetText(data.Title);
  _title->Object().SetActive(!data.Title.empty());
  _unavailableText->SetText(data.NotAvailableText);
  _unavailableText->Object().SetActive(data.FreeSpins <= 0 && !data.NotAvailableText.empty());
  SetupButtons(rewardsDoubled);
  SetupTimer();
}

void SpinnerPopupView::SetupButtons(bool rewardsDoubled) {
  const SpinnerPopupData& data = *_viewData;
  // The plain and the video spin button exclude each other. With one free spin and both videos
  // configured, the plain and the doubling button show; with none left, only the video button
  // does.
  const bool hasFree = data.FreeSpins > 0;
  _spinButton->Object().SetActive(hasFree);
  const bool video = HasVideo(data.SpinWheelRewardedVideo);
  _rewardedVideoSpinButton->Object().SetActive(video && !hasFree);
  if (video) {
    _timerRewardedVideo->Initialize(data.SpinWheelRewardedVideo->RewardedVideoAvailableAtDateTime,
                                    LabelTimer::Format::Hsm, ScriptLocalization::spinner_spin());
    _timerRewardedVideo->StartTimer();
  }
  // Doubling leads straight into a free spin, so it is offered only while one is left, and no more
  // once the rewards of this showing are doubled.
  _doubleRewardSpinButton->Object().SetActive(
      hasFree && HasVideo(data.DoubleRewardsRewardedVideo) && !rewardsDoubled);
  if (_extraCloseButton) _extraCloseButton->Object().SetActive(data.ShowBigCloseButton);
}

void SpinnerPopupView::SetupTimer() {
  const DateTime until = _viewData->TimerDateTime;
  // Measured against the server's date; an end that is now or already past hides the timer instead
  // of starting it.
  const bool running = until > TimeUtility::GetCurrentServerDate();
  _timer->Object().SetActive(running);
  if (!running) return;
  _timer->Initialize(until, LabelTimer::Format::Hsm);
  _timer->StartTimer();
}

void SpinnerPopupView::SetCloseButtonVisibility(bool visible) {
  if (_closeButton) _closeButton->Object().SetActive(visible);
}

void SpinnerPopupView::SetCloseButtonState(bool interactable) {
  if (_closeButton) _closeButton->SetInteractable(interactable);
  if (_extraCloseButton) _extraCloseButton->SetInteractable(interactable);
}

void SpinnerPopupView::SetSpinButtonsState(bool interactable) {
  for (const Handle<UIButton>& button :
       {_spinButton, _rewardedVideoSpinButton, _doubleRewardSpinButton})
    button->SetInteractable(interactable);
}

void SpinnerPopupView::GameComponentDone(int index, SceneObject* anchor) {
  // Stored before the event is raised, since the payment that follows reads it in AnimateReward.
  // The wheel passes null when it is destroyed in mid-turn, and the target is then empty.
  _animationTarget = anchor ? Handle<SceneObject>(*anchor) : Handle<SceneObject>();
  OnSpinDone.Raise(index);
}

Task<> SpinnerPopupView::AnimateReward(CurrencyModelAmountPair pair) {
  // Without a place to start from or a currency to show, the task ends at once, so a caller
  // waiting for the flight simply goes on.
  if (!_animationTarget || !pair.CurrencyModel) co_return;
  auto& item =
      AssetCatalog::Current().Instantiate<AnimatableItemView>(_rewardItemView, &*_animationTarget);
  // The item is a child of the winning slice's target; clearing its local transform makes it start
  // exactly there.
  item.GetTransform().SetLocalPosition(Vec3{0});
  item.GetTransform().SetLocalScale(1);
  item.GetTransform().SetLocalRotation(0);
  item.Setup(pair);
  item.ReleaseOnLanding(*pair.CurrencyModel);
  co_await item.AnimateToPosition(true);
}

// The popup's own clip, if there is one, plays to its end before the slices change their amounts.
Task<> SpinnerPopupView::DoubleRewards() {
  if (_doubleRewardsViewAnimation && _doubleRewardsClip) {
    if (_doubleRewardsViewAudioData) PlaySound(_doubleRewardsViewAudioData);
    co_await _doubleRewardsViewAnimation->Play(_doubleRewardsClip);
  }
  co_await _spinner->DoubleAllRewards();
}

SpinnerPopupController::SpinnerPopupController(
    UIFlowController& flowController, device::AudioCenterController& audioCenterController,
    TopBarController& topBarController, ads::IAdsApi& adsApi,
    const ads::MultiAdUnitApplicationSetting& multiAdUnitApplicationSetting,
    ITransactionController& transactionController,
    TessaryQuestObjectiveTrackerSystem& objectiveTracker)
    : NavigationLayerController(flowController, audioCenterController),
      _topBarController(topBarController),
      _adsApi(adsApi),
      _multiAdUnitApplicationSetting(multiAdUnitApplicationSetting),
      _transactionController(transactionController),
      _objectiveTracker(objectiveTracker) {}

SpinnerPopupController& SpinnerPopupController::Setup(SpinnerPopupData data) {
  _viewData = std::move(data);
  // Read from the stored copy, because `data` has just been moved from.
  _viewResource = _viewData.ViewOverride;
  return *this;
}

std::string SpinnerPopupController::ViewResource() const {
  return _viewResource.empty() ? _fallbackViewResource : _viewResource;
}

// The flag is set even when the view is gone; the tap handlers test it, so it holds back a tap
// whatever state the buttons are in.
void SpinnerPopupController::SetSpinButtonListeners(bool on) {
  _listening = on;
  if (IsViewValid()) View<SpinnerPopupView>().SetSpinButtonsState(on);
}

TransactionPtr SpinnerPopupController::TransactionOf(int index) const {
  const SpinnerRewardItem& item = _viewData.SpinnerRewards.at(index);
  // A copy, so that doubling never changes the configured amount: 50 becomes 100 here however
  // often the transaction is made anew. An index outside the rewards throws in `at`.
  KeyAmountPair reward = item.Reward;
  if (_rewardsDoubled) reward.Amount *= 2;
  return TransactionResourceKeys::Receive({_viewData.EconReason}, {reward});
}

// Fills the transactions and the pairs in the order of the configured rewards, one entry for each,
// which lets a single index serve for the wheel, the pair and the payment.
std::vector<SpinnerData> SpinnerPopupController::BuildSlices() {
  _transactions.clear();
  _slices.clear();
  std::vector<SpinnerData> slices;
  for (int i = 0; i < static_cast<int>(_viewData.SpinnerRewards.size()); ++i) {
    const TransactionPtr transaction = TransactionOf(i);
    _transactionController.ValidateTransaction(transaction);
    _transactions.push_back(transaction);
    const auto& received = transaction->CurrenciesToReceive();
    // A reward without a currency still gets an empty pair, since leaving it out would shift the
    // later indices. The pair is a copy of the transaction's, shared with the wheel, which doubles
    // the shown amount in it.
    auto pair = std::make_shared<CurrencyModelAmountPair>(
        received.empty() ? CurrencyModelAmountPair{} : received.front());
    _slices.push_back(pair);
    const SpinnerRewardItem& item = _viewData.SpinnerRewards[i];
    slices.push_back(
        {pair, item.PercentageChance, Color::FromHex(item.Color).value_or(Color::White())});
  }
  return slices;
}

// The same controller can be set up and shown again, so the state of the last showing is cleared
// first. The doubling flag must be down before BuildSlices, because TransactionOf reads it.
void SpinnerPopupController::ViewWillShow() {
  auto& view = View<SpinnerPopupView>();
  _viewResult = false;
  _rewardsDoubled = false;
  _spinning = false;
  _spinTaken = false;
  view.SetupView(_viewData, BuildSlices());
  SetSpinButtonListeners(true);
  view.OnSpinClicked.Subscribe(*this, [this] {
    if (_listening) SpinWheel();
  });
  view.OnRewardedVideoSpinClicked.Subscribe(*this, [this] {
    if (_listening) SpinWheelAfterRewardedVideo().Forget();
  });
  view.OnDoubleRewardSpinClicked.Subscribe(*this, [this] {
    if (_listening) SpinWheelAfterRewardedVideoAndDoubleRewards().Forget();
  });
  view.OnError.Subscribe(*this, [this] { CloseView(); });
  // Only a spin begun by SpinWheel is paid. SpinWheelDone lowers the flag at its start, so a
  // second report of the same spin does nothing.
  view.OnSpinDone.Subscribe(*this, [this](int index) {
    if (_spinning) SpinWheelDone(index).Forget();
  });
  _topBarController.SetVisible(false);
  // While a free spin is left the player has to spin.
  view.SetCloseButtonVisibility(_viewData.FreeSpins < 1);
}

void SpinnerPopupController::ViewWillHide() {
  SetSpinButtonListeners(false);
  // With the flag down and the events unsubscribed below, a late report from the wheel starts no
  // payment, and the next showing does not subscribe a second time.
  _spinning = false;
  if (IsViewValid()) {
    auto& view = View<SpinnerPopupView>();
    // The events carry different arguments, so the list holds them through their common base.
    for (EventBase* event : std::initializer_list<EventBase*>{
             &view.OnSpinClicked, &view.OnRewardedVideoSpinClicked, &view.OnDoubleRewardSpinClicked,
             &view.OnError, &view.OnSpinDone})
      event->Unsubscribe(*this);
  }
  // GiveOutReward may have set the bar up for a single currency; the default has to return before
  // the bar is shown to the rest of the game.
  _topBarController.RevertToDefaultSetup();
  _topBarController.SetVisible(true);
}

void SpinnerPopupController::SpinWheel() {
  SetSpinButtonListeners(false);
  if (!IsViewValid()) return;
  // True from the start of the spin, whether or not its reward is paid later.
  _viewResult = true;
  // Raised before the wheel starts, because a stop reported without it is ignored.
  _spinning = true;
  auto& view = View<SpinnerPopupView>();
  view.SetCloseButtonState(false);
  view.PlayGameComponent();
}

Task<> SpinnerPopupController::SpinWheelAfterRewardedVideo() {
  // Taps are shut off before the wait, so a second one cannot start another video. They return
  // here only if the video was not watched; otherwise SpinWheelDone brings them back.
  SetSpinButtonListeners(false);
  std::optional<RewardedVideoSetting> video;
  if (_viewData.SpinWheelRewardedVideo)
    video = _viewData.SpinWheelRewardedVideo->RewardedVideoSetting;
  if (co_await WatchRewardedVideo(video)) {
    SpinWheel();
  } else {
    SetSpinButtonListeners(true);
  }
}

Task<> SpinnerPopupController::SpinWheelAfterRewardedVideoAndDoubleRewards() {
  SetSpinButtonListeners(false);
  std::optional<RewardedVideoSetting> video;
  if (_viewData.DoubleRewardsRewardedVideo)
    video = _viewData.DoubleRewardsRewardedVideo->RewardedVideoSetting;
  if (!co_await WatchRewardedVideo(video)) {
    SetSpinButtonListeners(true);
    co_return;
  }
  // The popup may have gone while the video played.
  if (!IsViewValid()) co_return;
  // Locked already here, before SpinWheel does it, so that the player cannot close the popup
  // during the doubling animation.
  View<SpinnerPopupView>().SetCloseButtonState(false);
  co_await DoubleRewards(View<SpinnerPopupView>());
  SpinWheel();
}

// A missing setting, ads that are not initialized and a video that is not available all give
// false, which callers treat like a video that was not watched to its reward.
Task<bool> SpinnerPopupController::WatchRewardedVideo(std::optional<RewardedVideoSetting> setting) {
  if (!setting || !_adsApi.Initialized() ||
      !ads::RewardedVideosExtensions::RewardedVideoAvailable(_adsApi, *setting))
    co_return false;
  co_return co_await ads::RewardedVideosExtensions::WaitForRewardedVideo(
      *this, &_adsApi, *setting, &_multiAdUnitApplicationSetting);
}

Task<> SpinnerPopupController::DoubleRewards(Handle<SpinnerPopupView> view) {
  // The wheel doubles the amount it shows on every call, whereas TransactionOf starts from the
  // configured one. A second run would show 200 for a reward of 50 and pay 100.
  if (_rewardsDoubled) co_return;
  // Set before the loop, since TransactionOf looks at it. It stays set until the next showing, so
  // later spins of this one are doubled too.
  _rewardsDoubled = true;
  // The slices' transactions are read from their keys again when they run: make them anew.
  for (int i = 0; i < static_cast<int>(_transactions.size()); ++i) {
    _transactions[i] = TransactionOf(i);
    _transactionController.ValidateTransaction(_transactions[i]);
  }
  if (view) co_await view->DoubleRewards();
}

// Ends a spin in every case but a cancelled one, which leaves at the rethrow without closing the
// popup or raising the event. Other failures are reported and count as not paid.
Task<> SpinnerPopupController::SpinWheelDone(int index) {
  _spinning = false;
  bool paid = false;
  try {
    paid = co_await GiveOutReward(index, View<SpinnerPopupView>());
  } catch (const OperationCanceled&) {
    throw;
  } catch (const std::exception& failure) {
    Report(failure.what());
  }
  // A free spin is used up when its payment goes out; one whose payment is refused is owed again,
  // and the player, who may meet the same refusal each time, may now leave it for later.
  const bool refused = !paid && _spinTaken;
  if (refused) ++_viewData.FreeSpins;
  _spinTaken = false;
  // With one free spin, a paid spin arrives here with 0 and closes the popup; a refused one was
  // given back, arrives with 1 and keeps it open. A spin bought with a video at 0 took nothing, so
  // it closes either way.
  if (_viewData.FreeSpins < 1) {
    CloseView();
  } else if (IsViewValid()) {
    auto& view = View<SpinnerPopupView>();
    view.RefreshView(_rewardsDoubled);
    if (refused) view.SetCloseButtonVisibility(true);
    view.SetCloseButtonState(true);
    SetSpinButtonListeners(true);
  }
  OnSpinnerWheelDone.Raise();
}

Task<bool> SpinnerPopupController::GiveOutReward(int index, Handle<SpinnerPopupView> view) {
  const TransactionPtr reward = _transactions.at(index);
  // Nothing to receive means no payment is sent, no free spin is taken and the top bar stays
  // hidden.
  if (reward->CurrenciesToReceive().empty()) co_return false;
  const CurrencyModelAmountPair rewardCurrency = reward->CurrenciesToReceive().front();
  CurrencyModel& model = *rewardCurrency.CurrencyModel;
  _topBarController.SetupTopBar(model.GetCurrencyId(), "", false);
  co_await Delay(kBeforeTopBar);
  _topBarController.SetVisible(true);
  co_await Delay(kTopBarShown);

  // Held before the payment is sent, so that the counter does not jump ahead of the flying item,
  // which releases it on landing.
  model.AllowVisualCurrencyUpdate(false);
  // However the payment or the flight ends, the counter moves again.
  const ScopeExit release([&model] { model.AllowVisualCurrencyUpdate(true); });
  // Already finished, so waiting for it below is harmless when no item was sent off. The callback
  // writes to this local by reference and so must run before this method ends.
  Task<> flight = Task<>::Resolved();
  TransactionResult result;
  try {
    result = co_await _transactionController.HandleTransactionAsync(
        reward, *this,
        {.OnPredictedResult =
             [&](const TransactionResult& predicted) {
               // A payment predicted to fail takes no free spin and sends no item.
               if (!predicted.Success) return;
               if (view && !predicted.ReceivedResources.empty())
                 flight = view->AnimateReward(predicted.ReceivedResources.front());
               // Told in the frame in which the payment is sent, before any answer, so that a game
               // killed while the payment is on its way does not offer the spin again; a refusal
               // gives the spin back and tells again.
               if (_viewData.FreeSpins > 0) {
                 --_viewData.FreeSpins;
                 _spinTaken = true;
               }
               OnSpinnerWheelDone.Raise();
             },
         // A spin counts for the quests once it is paid: a refused one, spun again,
         // counts once.
         .OnActualResult =
             [this, objective = ObjectiveOf(_viewData.Type)](const TransactionResult& actual) {
               if (actual.Success) _objectiveTracker.UpdateObjective(objective, 1);
             }});
    co_await Delay(kBeforeFlight);
    // Waiting for the item keeps the top bar up until it has landed; after a refusal there is no
    // such wait.
    if (result.Success) co_await flight;
  } catch (...) {
    // Once the popup is hidden, ViewWillHide has given the bar back to the game, and hiding it
    // here would take it away again.
    if (IsViewValid()) _topBarController.SetVisible(false);
    throw;
  }
  _topBarController.SetVisible(false);
  co_return result.Success;
}

}  // namespace tessary::spinner
