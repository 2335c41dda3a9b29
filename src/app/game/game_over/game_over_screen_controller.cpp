/*
 * Pays a won game's rewards during Setup, then connects the view's events to feedback and to the
 * two ways out. A paid transaction waits in _rewards until ViewWillShow hands it to SetupRewards,
 * which turns it into items on the view. Meanwhile _heldCounters lists the currencies whose
 * displayed balance is frozen, and each entry leaves the list when an item takes it over or when
 * ReleaseHeldCounters runs. Setup has to come before the view shows, since ViewWillShow reads the
 * data it stored.
 */
#include "app/game/game_over/game_over_screen_controller.h"

#include <algorithm>

#include "app/game/game_over/feedback_helper.h"
#include "app/game/game_over/game_over_screen_view.h"
#include "app/game/themed/themed_games_system.h"
#include "app/meta/async_games/async_game_start_point.h"
#include "app/meta/quests/quest_objective_tracker.h"
#include "app/shell/currencies/currency_models.h"
#include "app/shell/transactions/currency_transactions.h"
#include "app/shell/transactions/transaction_controller.h"
#include "app/shell/user_state/application_user_state.h"
#include "app/shell/widgets/canvas_safe_area.h"
#include "app/ui/top_bar/top_bar_controller.h"
#include "foundation/logging/cdebug.h"
#include "platform/core/async/waits.h"
#include "puzzle/model/contract/core_input.h"

namespace tessary {

GameOverScreenController::GameOverScreenController(
    UIFlowController& flow, device::AudioCenterController& audio,
    ITransactionController& transactions, TopBarController& topBar, FeedbackHelper& feedback,
    ThemedGamesSystem& themedGames, ApplicationUserStateModel& application,
    TessaryQuestObjectiveTrackerSystem& objectives, puzzle::CoreInput& coreInput)
    : NavigationLayerController(flow, audio),
      _transactions(transactions),
      _topBar(topBar),
      _feedback(feedback),
      _themedGames(themedGames),
      _application(application),
      _objectives(objectives),
      _coreInput(coreInput) {}

GameOverScreenController& GameOverScreenController::Setup(GameOverScreenData data) {
  _data = std::move(data);
  // Drops a transaction left from an earlier Setup, so that its items cannot appear for this game.
  _rewards = nullptr;
  if (!_data.ReOpen && _data.WonGame() && !_data.Rewards.empty()) PayRewards();
  return *this;
}

// The finished game has just been saved: paying in the same frame leaves no moment in which a
// killed game has counted the win and not paid for it. The counters are held back first, so that
// they still show the old balance until the items have flown to them.
void GameOverScreenController::PayRewards() {
  const auto transaction = TransactionResourceKeys::Receive({"game_finished"}, _data.Rewards);
  // A refused transaction leaves before any counter is held, and _rewards stays null, so the
  // screen shows no items for it.
  if (!_transactions.ValidateTransaction(transaction)) return;
  for (const CurrencyModelAmountPair& reward : transaction->CurrenciesToReceive()) {
    // The same currency may come twice in one transaction; it is held and listed only once.
    if (reward.CurrencyModel && std::ranges::count(_heldCounters, reward.CurrencyModel) == 0) {
      reward.CurrencyModel->AllowVisualCurrencyUpdate(false);
      _heldCounters.push_back(reward.CurrencyModel);
    }
  }
  _transactions.HandleTransaction(transaction);
  _rewards = transaction;
}

void GameOverScreenController::ViewWillShow() {
  auto& view = View<GameOverScreenView>();
  // Has to precede view.Setup, which is given the data and decides from this flag whether Play
  // again is shown.
  _data.NextGameIsThemed = _themedGames.NextGameIsThemedGame();
  view.Setup(_data, {
                        .HasAsyncOpponent =
                            _coreInput.AsyncGame && !_coreInput.AsyncGame->OpponentId().empty(),
                        .AutoRematch = _application.AutoRematchEnabled() && !_data.ReOpen,
                        .HasPredictedRewardResult = [this] { return !_rewardItems.IsPending(); },
                    });
  if (_rewards) {
    // The exchange empties _rewards, so showing the view again makes no second set of items. The
    // task is kept in a member because HasPredictedRewardResult asks whether it is still pending,
    // and the view holds back its exit until it is not.
    _rewardItems = SetupRewards(std::exchange(_rewards, nullptr));
    _rewardItems.Forget();
  }

  view.OnHomeButtonClicked.Subscribe(*this, [this] { Leave({}); });
  view.OnPlayAgainTimerExpire.Subscribe(
      *this, [this] { Leave(AsyncGameStartPoint::RematchAutoGameOverView); });
  view.OnPlayAgainButtonClicked.Subscribe(*this, [this] {
    _objectives.UpdateObjective(TessaryQuestObjectiveTypes::Type::rematch_opponent);
    Leave(AsyncGameStartPoint::RematchButtonGameOverView);
  });
  view.OnThumbsUpButtonClicked.Subscribe(*this, [this](Sprite up) { GiveFeedback(true, up); });
  view.OnThumbsDownButtonClicked.Subscribe(*this,
                                           [this](Sprite down) { GiveFeedback(false, down); });
  if (_data.AlreadyGaveFeedback) view.FadeOutFeedback();
  _topBar.SetupTopBar("Gem", "Coin", true);
}

// Each item takes over the hold on its counter until it lands; a counter that gets no item shows
// its balance at once.
Task<> GameOverScreenController::SetupRewards(TransactionPtr transaction) {
  co_await NextFrame();
  const CurrencyModelAmounts rewards = transaction->CurrenciesToReceive();
  // The view can disappear during the frame waited above, so its validity is checked before each
  // use.
  for (std::size_t slot = 0; slot < rewards.size() && IsViewValid(); ++slot) {
    auto& view = View<GameOverScreenView>();
    // With three currencies and two parents, slot 2 is logged and gets no item. Its counter stays
    // in the list and is released after the loop.
    if (slot >= view.RewardParentsCount()) {
      CDebug::LogError("Not enough reward parents for transaction " +
                       transaction->TransactionTrackingData().EconomyEngagementReason);
    } else if (rewards[slot].CurrencyModel) {
      view.InstantiateRewardItem(slot, rewards[slot]);
      // From here on the item holds the counter, so the release below must not touch it.
      std::erase(_heldCounters, rewards[slot].CurrencyModel);
    }
  }
  ReleaseHeldCounters();
}

void GameOverScreenController::ReleaseHeldCounters() {
  // The list is emptied by the exchange, so a second call, as when ViewHidden follows
  // SetupRewards, does nothing.
  for (CurrencyModel* model : std::exchange(_heldCounters, {}))
    model->AllowVisualCurrencyUpdate(true);
}

// The screen may go, or never come, before its items were made.
void GameOverScreenController::ViewHidden() {
  ReleaseHeldCounters();
  NavigationLayerController::ViewHidden();
}

void GameOverScreenController::GiveFeedback(bool thumbsUp, Sprite sprite) {
  // Tests and sets the flag in one step, so only the first vote is sent. Leave copies _data into
  // the result, which carries the flag along to a reopened screen.
  if (std::exchange(_data.AlreadyGaveFeedback, true)) return;
  View<GameOverScreenView>().FadeOutFeedback();
  const std::string language = _coreInput.AsyncGame ? _coreInput.AsyncGame->Language : "";
  _feedback.GiveFeedback(thumbsUp, std::move(sprite), language, _data.BoardId).Forget();
}

void GameOverScreenController::Leave(std::string startPoint) {
  // Read before startPoint is moved from in the next statement.
  const bool playAgain = !startPoint.empty();
  // Stored before the event is raised, so a handler that asks for ViewResult gets the same answer
  // as its argument.
  _viewResult = {playAgain, std::move(startPoint), _data.ReOpen, _data};
  (playAgain ? OnPlayAgainButtonClicked : OnHomeButtonClicked).Raise(_viewResult);
}

}  // namespace tessary
