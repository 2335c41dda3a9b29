/*
 * Runs the popup from its opening to the moment when a game is handed over through OnPlay. Setup
 * comes first, then showing the view binds its sections and sets the tier, which prepares the
 * transaction that Pay later uses. Paying, playing for free and playing after a video all end in
 * PrepareGame, which spends what was chosen and raises the event. The view result doubles as a
 * latch: once it is Play, the popup cannot be closed by the player, repriced or charged a second
 * time.
 */
#include "app/game/pre_game/pre_game_view_controller.h"

#include "app/game/flow/game_ads.h"
#include "app/game/pre_game/pre_game_sub_controllers.h"
#include "app/game/pre_game/pre_game_view.h"
#include "app/meta/async_games/async_games_model.h"
#include "app/meta/quests/quest_objective_tracker.h"
#include "app/meta/shop/shop_popup.h"
#include "app/meta/tracking/game_tracking.h"
#include "app/shell/currencies/currency_models.h"
#include "app/shell/transactions/currency_transactions.h"
#include "app/shell/transactions/transaction_controller.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/ui/common/report_failure.h"
#include "app/ui/top_bar/top_bar_controller.h"
#include "platform/core/async/main_loop.h"
#include "platform/core/async/waits.h"

namespace tessary {
namespace {

constexpr const char* kRvDropdownPlacement = "RewardedPreGameTicket";
constexpr Seconds kPlayDelay = 100ms;

}  // namespace

PreGameViewController::PreGameViewController(
    UIFlowController& flow, device::AudioCenterController& audio, PreGameModel& model,
    PreGameBettingController& betting, PreGameBoosterController& boosters,
    PreGameKeyringController& keyring, ITransactionController& transactions,
    TopBarController& topBar, AsyncGamesModel& asyncGames,
    CoreMetaProgressionUserStateModel& progression, TessaryQuestObjectiveTrackerSystem& objectives,
    IEconomyTracking& tracking, IShopPopup* shop, IGameAds* ads)
    : NavigationLayerController(flow, audio),
      _model(model),
      _betting(betting),
      _boosters(boosters),
      _keyring(keyring),
      _transactions(transactions),
      _topBar(topBar),
      _asyncGames(asyncGames),
      _progression(progression),
      _objectives(objectives),
      _tracking(tracking),
      _shop(shop),
      _ads(ads) {}

PreGameViewController& PreGameViewController::Setup(PreGameViewData data) {
  _data = std::move(data);
  // The controller is reused, and a Play left from the last game would block closing, price
  // updates and PrepareGame.
  _viewResult = PreGameViewResult::Close;
  return *this;
}

PreGameView& PreGameViewController::Popup() const { return View<PreGameView>(); }

Task<> PreGameViewController::HideContent() {
  return IsViewValid() ? Popup().HideContent() : Task<>::Resolved();
}

void PreGameViewController::ViewWillShow() {
  PreGameView& view = Popup();
  _topBar.SetupTopBar("Gem", PreGameModel::kFreeTicket, false);
  view.Init(_data);
  view.PlayButton->OnButtonClick.Subscribe(*this, [this] { Pay().Forget(); });
  view.PlayFreeButton->OnButtonClick.Subscribe(*this, [this] { PlayFree().Forget(); });
  view.RvDropdown->OnRvClick().Subscribe(*this, [this] { WatchVideoForFreeTicket().Forget(); });
  _boosters.Bind(view);
  _keyring.Bind(view);
  _betting.Bind(view);

  // The cost is read from the transaction and not from the tier, so that a free ticket standing in
  // for the price is what shows.
  _model.OnTierUpdated.Subscribe(view, [this](const PreGameTierData&) {
    Popup().SetCost(_model.PreGameTransaction()->CurrenciesToSpend());
  });
  _model.GetTimedCurrency(PreGameModel::kFreeTicket)
      .OnUnlimitedSupplyTimeAdded.Subscribe(view, [this] { UpdateCost(); });
  view.FreeTicketLabelTimer->OnTimeOut.Subscribe(view, [this] { UpdateCost(); });
  // Comes after the subscriptions, so that the sections and the cost receive the tier event, and
  // before the dropdown check, which predicts the transaction made for that tier.
  UpdateCost();
  if (_ads && _model.IsRvDropdownEnabled(CanAffordEntry()))
    view.RvDropdown->Setup(_model.GetRvDropdownVideoAvailableDt());
}

void PreGameViewController::ViewWillHide() { _topBar.RevertToDefaultSetup(); }

// What lay above may have been a shop.
void PreGameViewController::ResumeView() {
  // The popup may have been covered while tickets or boosters were bought, so both the price and
  // the booster counts are read again.
  NavigationLayerController::ResumeView();
  UpdateCost();
  if (IsViewValid()) Popup().BoosterView->UpdateBoosters(_model);
}

// Once the entry is paid there is no backing out.
void PreGameViewController::CloseView() {
  if (_viewResult != PreGameViewResult::Play) NavigationLayerController::CloseView();
}

void PreGameViewController::UpdateCost() {
  // After Play the tier must stay as it was paid for, since PrepareGame reads it again after its
  // delay.
  if (!IsViewValid() || _viewResult == PreGameViewResult::Play) return;
  // Setting the same tier again is not wasted: the transaction keeps the cost from the last time
  // the tier was set, so a gained or spent ticket counts only after this call. While betting is
  // locked, the stored choice is passed over for tier 0.
  _model.SetTier(_model.IsBettingUnlocked() ? _progression.ChosenBettingTier() : 0);
  Popup().UpdateTimedFreeTicketAvailable(
      _model.GetTimedCurrency(PreGameModel::kFreeTicket).GetUnlimitedSupplyEndTime(),
      GetPlayWithVideoButtonEnabled());
}

bool PreGameViewController::CanAffordEntry() const {
  return _transactions.PredictTransaction(_model.PreGameTransaction()).Success;
}

bool PreGameViewController::GetPlayWithVideoButtonEnabled() const {
  const PreGameSettingData& settings = _model.Settings();
  return settings.PlayWithVideoButtonEnabled && _ads &&
         _progression.StartedLevels() > _asyncGames.Config().Settings().ForcedTrainerBotGames &&
         _ads->IsRewardedVideoAvailable(settings.PlayWithVideoSetting);
}

Task<> PreGameViewController::Pay() {
  const TransactionPtr entry = _model.PreGameTransaction();
  // Without a cost there is nothing to handle, and the null entry makes the choice say that the
  // player did not pay.
  if (entry->CurrenciesToSpend().empty()) return PrepareGame(nullptr);
  // The shop does not lead on to the game. On return ResumeView updates the cost, and the player
  // presses Play again.
  if (!CanAffordEntry()) return _shop ? _shop->Open() : Task<>::Resolved();
  return PrepareGame(entry);
}

Task<> PreGameViewController::PlayFree() {
  // The button is shown only when GetPlayWithVideoButtonEnabled has found _ads, so it is used here
  // without a check.
  const bool earned = co_await _ads->WaitForRewardedVideo(_model.Settings().PlayWithVideoSetting);
  // A popup that closed during the video starts no game. The video replaces only the entry:
  // selected boosters are still spent in PrepareGame.
  if (earned && IsViewValid()) co_await PrepareGame(nullptr);
}

// The entry and the boosters are spent in the same frame in which the game setup marks the level
// as paid and saves it, so that a game killed in between neither charges twice nor loses them.
Task<> PreGameViewController::PrepareGame(TransactionPtr entry) {
  // The first call finds Close and goes on; a second tap within the 100 ms delay finds Play and
  // ends here, so the entry is charged once.
  if (std::exchange(_viewResult, PreGameViewResult::Play) == PreGameViewResult::Play) co_return;
  Popup().EnableInput(false);
  co_await Delay(kPlayDelay);

  // From here to OnPlay.Raise there must be no co_await, or spending and saving would fall into
  // different frames.
  if (entry) _transactions.HandleTransaction(entry);
  _model.ConsumeSelectedBoosters();
  _model.TrySetKeyringActive();
  // The search animation is only for a game whose opponent is still open: a given async game or a
  // known opponent id turns it off.
  PreGameChoice choice{.TierData = _model.GetCurrentTierData(),
                       .DidPay = entry != nullptr,
                       .AsyncGame = _data.AsyncGame,
                       .AsyncSearchAnim = !_data.AsyncGame && _data.OpponentId.empty()};
  // A game that was handed in is continued; a new one is created only when async games are enabled
  // and none was given.
  if (_asyncGames.IsEnabled() && !choice.AsyncGame) {
    const auto opponent = _data.OpponentId.empty() ? std::nullopt : std::optional(_data.OpponentId);
    choice.AsyncGame = _asyncGames.CreateNew(opponent, false, std::nullopt);
  }
  // The popup stays open after OnPlay, so waiting for ViewWillHide would keep the ticket counters
  // up too long.
  _topBar.RevertToDefaultSetup();
  OnPlay.Raise(choice);
}

Task<> PreGameViewController::WatchVideoForFreeTicket() {
  if (!co_await _ads->WaitForRewardedVideo({kRvDropdownPlacement, -1, -1})) co_return;
  const auto ticket =
      TransactionResourceKeys::Receive({"free_ticket_reward"}, {{PreGameModel::kFreeTicket, 1}});
  // Checked before anything is tracked or counted, so an invalid grant leaves the quest and the
  // dropdown untouched.
  if (!_transactions.ValidateTransaction(ticket)) {
    CrashReporter::LogException(
        "FreeTicketReward transaction not valid after player having watched rewarded video.");
    co_return;
  }
  // The task is kept and awaited further down, so that tracking, the quest and hiding the offer do
  // not wait for the result.
  const Task<TransactionResult> grant = _transactions.HandleTransactionAsync(ticket);
  _tracking.TrackRewardedVideoShown(kRvDropdownPlacement);
  _objectives.UpdateObjective(TessaryQuestObjectiveTypes::Type::claim_free_ticket);
  if (IsViewValid()) Popup().RvDropdown->Hide();

  if ((co_await grant).Success) {
    // Saved only once the ticket has been granted, so a failed grant does not count as the last
    // viewed video. UpdateCost then brings in the new ticket, and does nothing if the popup has
    // closed.
    _model.SaveLastTimeViewedRvDropDown();
    UpdateCost();
  } else {
    CrashReporter::LogException(
        "FreeTicketReward transaction failed after player having watched rewarded video.");
  }
}

}  // namespace tessary
