/*
 * Builds the level ladder, scrolls it to where the player left off and pays the rewards of levels
 * reached but not yet seen. The rows are made from the settings and the progress, highest level
 * first. Once the list is in place, payment climbs from the lowest row, and a successful one moves
 * the seen level up, which is how the next opening knows where to resume. Input is blocked during
 * scrolling and paying, with a count of the blocks held so that closing early can return them all.
 */
#include "menu/player_level/player_level_progression_ladder_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "app/shell/currencies/currency_models.h"
#include "app/shell/currencies/tessary_wallet_wrapper.h"
#include "app/shell/transactions/currency_transactions.h"
#include "app/shell/transactions/transaction_controller.h"
#include "app/ui/common/screen_input_blocker.h"
#include "app/ui/rewards/reward_popup_controller.h"
#include "app/ui/top_bar/top_bar_controller.h"
#include "platform/core/async/waits.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/terms/terms.h"

namespace tessary::menu {
namespace {

using Behaviour = FillData::DisplayBehaviour;

// The part of level `level` that the row's bar shows: from the seen experience if the player has
// seen that level, to the experience if the player is on it.
std::pair<float, float> GetProgressPercents(std::int64_t level, const AnimateProgressData& data) {
  // For levels 3 to 5, with 40 of 100 seen on level 3 and 30 of 120 held on level 5, level 3 runs
  // from 0.4 to 1, level 4 from 0 to 1 and level 5 from 0 to 0.25. A level without a requirement
  // counts as full.
  const auto found = data.ExperienceTable.find(level);
  const float requirement = found != data.ExperienceTable.end() ? found->second : 0;
  const auto part = [requirement](std::int64_t experience) {
    return requirement > 0 ? static_cast<float>(experience) / requirement : 1.0f;
  };
  return {level == data.LevelRange.From ? part(data.ExperienceRange.From) : 0.0f,
          level == data.LevelRange.To ? part(data.ExperienceRange.To) : 1.0f};
}

// Both ends count: the level the player left and the one the player is on each have a bar to move.
bool IsWithinAnimateProgressRange(std::int64_t level, const RangeMessage& range) {
  return range.From <= level && level <= range.To;
}

}  // namespace

using Controller = PlayerLevelProgressionLadderController;

Controller::PlayerLevelProgressionLadderController(
    UIFlowController& flow, device::AudioCenterController& audio,
    TessaryWalletWrapper& tessaryWalletWrapper, PlayerLevelProgressionModel& playerProgressionModel,
    PlayerProgressionApplicationSetting& playerProgressionApplicationSetting,
    TopBarController& topBarController, ITransactionController& transactionController,
    ScreenInputBlockerController& screenInputBlockerController,
    RewardPopupController& rewardPopupController)
    : ScrollListNavigationLayerController(flow, audio),
      _tessaryWalletWrapper(tessaryWalletWrapper),
      _playerProgressionModel(playerProgressionModel),
      _playerProgressionApplicationSetting(playerProgressionApplicationSetting),
      _topBarController(topBarController),
      _transactionController(transactionController),
      _screenInputBlockerController(screenInputBlockerController),
      _rewardPopupController(rewardPopupController) {}

// Covers a controller destroyed without Dispose; after Dispose the count is zero and nothing is
// released twice.
Controller::~PlayerLevelProgressionLadderController() { ReleaseInputBlocks(); }

void Controller::OnSetup(PlayerLevelProgressionLadderData& data) {
  data.SetCellDataList(CreateCellDataList());
}

// Level indexes run on across chapters, and a header borrows the index of its chapter's last
// level. Chapters of 3 and 2 levels give levels 0 to 2, a header at 2, levels 3 and 4, and a
// header at 4; sorted, that reads header, 4, 3, header, 2, 1, 0.
std::vector<LadderCellData> Controller::CreateCellDataList() const {
  const PlayerProgressionData settings = _playerProgressionApplicationSetting.Settings();
  const AnimateProgressData progress = _playerProgressionModel.GetAnimateProgressData();
  const std::int64_t current = _playerProgressionModel.GetCurrentLevelAsIndex();
  std::vector<LadderCellData> rows;
  int levels = 0;
  for (int chapter = 0; chapter < static_cast<int>(settings.Chapters.size()); ++chapter) {
    const ProgressionChapter& entry = settings.Chapters[chapter];
    for (int j = 0; j < static_cast<int>(entry.Levels.size()); ++j)
      rows.push_back(
          CreateCellData(entry.Levels[j], levels + j, current, chapter, j == 0, progress));
    // Added before the header is made, so that levels - 1 is this chapter's last level.
    levels += static_cast<int>(entry.Levels.size());
    LadderCellData header;
    header.LevelIndex = levels - 1;
    header.ChapterHeaderText = Terms::Current().Translate(entry.LocalisedName);
    if (header.ChapterHeaderText.empty())
      header.ChapterHeaderText = Terms::Current().Translate("async_games_cell_header_fallback");
    header.ChapterIndex = chapter;
    rows.push_back(std::move(header));
  }
  SortList(rows);
  return rows;
}

// The top level first; a chapter's header above its highest level.
void Controller::SortList(std::vector<LadderCellData>& rows) {
  std::ranges::stable_sort(rows, [](const LadderCellData& a, const LadderCellData& b) {
    if (a.LevelIndex != b.LevelIndex) return a.LevelIndex > b.LevelIndex;
    // False for two rows of the same kind, as the sort needs a strict order; such ties keep the
    // order they were built in.
    return a.IsChapterHeader() && !b.IsChapterHeader();
  });
}

LadderCellData Controller::CreateCellData(const ProgressionLevel& level, int levelIndex,
                                          std::int64_t currentLevelIndex, int chapter, bool first,
                                          const AnimateProgressData& progress) const {
  LadderCellData row;
  for (const KeyAmountPair& reward : level.Rewards) {
    const auto* instance = _tessaryWalletWrapper.GetCurrencyInstance(reward.Key);
    // A reward in an unknown currency stops the whole list from being built, rather than showing a
    // row that lacks part of its pay.
    if (!instance) throw std::runtime_error("Failed to get currency instance from " + reward.Key);
    // The row points at the wallet's currency and does not copy it, so the currency has to outlive
    // the row.
    row.Rewards.push_back({&instance->Currency(), reward.Amount, reward.MetaData});
    row.SpeechbubbleData.push_back({&instance->Currency(), reward.Amount});
  }
  row.SuitcaseType = level.SuitcaseType;
  row.LevelIndex = levelIndex;
  row.ChapterIndex = chapter;
  row.IsFirstInChapter = first;
  const std::int64_t playerLevel = currentLevelIndex + 1;
  // Measured against the seen level, not the real one: with 3 seen, indexes 0 and 1 are Seen and
  // the rest start as Locked, even those already reached.
  row.FillData.SetDisplayBehaviour(
      levelIndex < _playerProgressionModel.SeenLevel() - 1 ? Behaviour::Seen : Behaviour::Locked);
  // With playerLevel 5, index 3 is the active row, 0 to 3 are reached, 4 is neither reached nor
  // locked, and locks begin at 5.
  row.IsActiveProgressionLevel = levelIndex == playerLevel - 2;
  row.ShowLock = levelIndex > playerLevel - 1;
  row.LevelIsReached = levelIndex < playerLevel - 1;
  // Rows count from zero and the range holds level numbers, hence the one added: index 2 is
  // checked as level 3.
  if (IsWithinAnimateProgressRange(levelIndex + 1, progress.LevelRange)) {
    const auto [from, to] = GetProgressPercents(levelIndex + 1, progress);
    row.SetProgressToAnimate(from, to);
  }
  return row;
}

void Controller::ViewWillShow() {
  ScrollListNavigationLayerController::ViewWillShow();
  // The list stays hidden until SetPositionAndTryAnimate fades it in, so it is not seen before it
  // can be scrolled.
  GetView().HideList();
  _topBarController.SetVisible(false);
  SetPositionAndTryAnimate().Forget();
}

void Controller::ViewWillHide() {
  // Leaving the ladder ends the level-up flow whether or not every reward was paid; unpaid levels
  // are still marked by the seen level.
  _playerProgressionModel.SetLevelUpFlowComplete();
  if (_playerProgressionModel.IsSleepingLevelUpFlowInProgress())
    _playerProgressionModel.SetSleepingLevelUpFlowCompleted();
  // A single reward sets the top bar up for its own currency, so the default comes back before the
  // bar is shown again.
  _topBarController.RevertToDefaultSetup();
  _topBarController.SetVisible(true);
}

void Controller::Dispose() {
  ScrollListNavigationLayerController::Dispose();
  // Stops the payment loop before its next row; a payment already begun is not interrupted by this
  // token.
  if (!_cancellationTokenSource.IsCancellationRequested()) _cancellationTokenSource.Cancel();
  ReleaseInputBlocks();
}

// Gives back exactly the blocks this controller counted, leaving those of others in place. The
// count ends at zero, so calling it again does nothing.
void Controller::ReleaseInputBlocks() {
  for (; _blocks > 0; --_blocks) _screenInputBlockerController.RemoveBlock();
}

void Controller::ScrollerScrolled() { TryUpdateChapter(); }

void Controller::TryUpdateChapter() {
  if (!IsViewValid() || !ScrollListData) return;
  const auto [first, last] = GetView().GetVisibleViewIndexes();
  if (last < first) return;
  // The chapter follows the row in the middle of the screen: with rows 4 to 9 visible, that is row
  // 6.
  const int middle = std::clamp(first + (last - first) / 2, 0, last);
  if (middle >= ScrollListData->GetNumCells()) return;
  const int chapter = ScrollListData->CellDataList[middle].ChapterIndex;
  const PlayerProgressionData settings = _playerProgressionApplicationSetting.Settings();
  if (chapter < 0 || chapter >= static_cast<int>(settings.Chapters.size())) return;
  GetView().SetChapter(chapter, settings.Chapters[chapter], true).Forget();
}

// Opens the list around the last seen level under an input block, then starts paying if the player
// has got further than that.
Task<> Controller::SetPositionAndTryAnimate() {
  _screenInputBlockerController.BlockView();
  ++_blocks;
  const std::vector<LadderCellData>& rows = ScrollListData->CellDataList;
  // An empty ladder has nothing to scroll to, and would wait for a height that never comes.
  if (rows.empty()) {
    --_blocks;
    _screenInputBlockerController.RemoveBlock();
    co_await GetView().FadeInList();
    co_return;
  }
  const int count = static_cast<int>(rows.size());
  // The index of the last level already paid: 3 when level 5 is seen. The floor of 0 covers a
  // player on level 1, who would get -1.
  const auto target = static_cast<std::int64_t>(
      std::max(static_cast<float>(_playerProgressionModel.SeenLevel()) - 2, 0.0f));
  int position = 0;
  int chapter = 0;
  // Finds the first row with that index, which is the chapter header when the level is the last of
  // its chapter.
  const auto found = std::ranges::find(rows, target, &LadderCellData::LevelIndex);
  if (found != rows.end()) {
    position = static_cast<int>(found - rows.begin());
    chapter = found->ChapterIndex;
  }
  // Starts two rows higher up the list and then moves to the target: position 10 is approached
  // from 8. The clamp holds it inside short lists.
  const int firstScroll = std::clamp(position - 2, 0, count - 1);
  const PlayerProgressionData settings = _playerProgressionApplicationSetting.Settings();
  if (chapter < static_cast<int>(settings.Chapters.size()))
    GetView().SetChapter(chapter, settings.Chapters[chapter], false).Forget();
  PlayerLevelProgressionLadderView& view = GetView();
  co_await WaitUntil([&view] { return view.HasContentHeight(); });
  view.FadeInList().Forget();
  co_await view.ScrollToIndex(firstScroll, count, true);
  co_await view.ScrollToIndex(position, count, false);
  --_blocks;
  _screenInputBlockerController.RemoveBlock();
  // Subscribed after the opening scrolls, so they do not reach TryUpdateChapter; the chapter for
  // the target row was set above.
  view.ScrollListComponent().Scrolled.Subscribe(*this, [this] { ScrollerScrolled(); });
  if (_playerProgressionModel.Level() != _playerProgressionModel.SeenLevel())
    co_await AnimateAndGiveRewards();
}

// Pays from the bottom of the list, where the lowest level is, towards the top, because the seen
// level may only advance past a level once it is paid.
Task<> Controller::AnimateAndGiveRewards() {
  _screenInputBlockerController.BlockView();
  ++_blocks;
  const CancellationToken token = _cancellationTokenSource.Restart();
  // Row 0 can be left out: after sorting it is the header of the last chapter.
  for (int i = ScrollListData->GetNumCells() - 1; i > 0; --i) {
    if (token.IsCancellationRequested()) break;
    // A copy, since the list is replaced after each payment and a reference into it would dangle.
    const LadderCellData row = ScrollListData->CellDataList.at(i);
    // A level is payable once the player has moved beyond it: on level 5 that is indexes 0 to 3.
    if (row.LevelIndex >= _playerProgressionModel.Level() - 1) break;
    if (!row.ShouldAnimateReward() || row.IsChapterHeader()) continue;
    co_await GetView().ScrollToIndex(i, ScrollListData->GetNumCells(),
                                     i == ScrollListData->GetNumCells() - 1);
    // A level that could not be paid stays unseen, and so do those above it: the next opening
    // of the ladder starts again from there.
    if (!co_await GiveReward(i, static_cast<int>(row.LevelIndex))) break;
    // Rebuilt so the rows reflect the new seen level. The order depends on the settings alone, so
    // i still names the same place.
    ScrollListData->SetCellDataList(CreateCellDataList());
    GetView().ScrollListComponent().RefreshActiveCellViews();
  }
  // Dispose may have returned the blocks during a wait, so the count is checked before one more is
  // removed.
  if (_blocks > 0) {
    --_blocks;
    _screenInputBlockerController.RemoveBlock();
  }
  if (!_cancellationTokenSource.IsCancellationRequested()) _cancellationTokenSource.Cancel();
}

// Makes one validated transaction for each reward. An index beyond the last level throws from
// at().
std::vector<TransactionPtr> Controller::GetTransactionsForLevelIndex(int levelIndex) {
  std::vector<TransactionPtr> transactions;
  const std::vector<ProgressionLevel> levels = _playerProgressionApplicationSetting.AllLevels();
  for (const KeyAmountPair& reward : levels.at(levelIndex).Rewards) {
    TransactionPtr transaction =
        TransactionResourceKeys::Receive({std::string(kEconomyReason)}, {reward});
    _transactionController.ValidateTransaction(transaction);
    transactions.push_back(std::move(transaction));
  }
  return transactions;
}

// One reward is paid straight into the top bar; any other number goes through the reward popup.
// Returns whether the level was paid, which decides if the loop goes on to the next one.
Task<bool> Controller::GiveReward(int rowIndex, int levelIndex) {
  // Paying a row means the player has seen the level after it, and levels count from 1: index 2
  // moves the seen level to 4.
  const std::int64_t paidLevel = levelIndex + 2;
  const std::vector<KeyAmountPair> rewards =
      _playerProgressionApplicationSetting.AllLevels().at(levelIndex).Rewards;
  if (rewards.size() == 1) {
    std::vector<TransactionPtr> transactions = GetTransactionsForLevelIndex(levelIndex);
    const CurrencyModelAmounts& received = transactions.front()->CurrenciesToReceive();
    // Without a currency there is nothing to set the top bar up for, so the level is reported as
    // unpaid and stays unseen.
    if (received.empty() || !received.front().CurrencyModel) co_return false;
    co_await SetupAndShowTopBar(received.front().CurrencyModel->GetCurrencyId());
    const bool paid = co_await HandleSingleTransaction(rowIndex, transactions.front(), levelIndex);
    _topBarController.SetVisible(false);
    co_return paid;
  }

  // A row may have no cell on screen; the popup then gets a box created under the view instead of
  // the cell's own.
  PlayerLevelProgressionLadderCellView* cell = GetView().GetCellViewAtDataIndex(rowIndex);
  Handle<IRewardBox> box = cell ? cell->GetRewardBox() : Handle<IRewardBox>();
  if (!box) {
    box = Handle<IRewardBox>(
        AssetCatalog::Current().Instantiate<CustomizableSuitcaseWithSpeechBubble>(
            "SuitcaseWithBubble", &GetView().Object()));
  }
  // The popup needs the player's taps, so the block is lifted for it and taken again below,
  // leaving the caller's count as it was.
  if (_blocks > 0) {
    --_blocks;
    _screenInputBlockerController.RemoveBlock();
  }
  bool paid = false;
  PlayerLevelProgressionModel& model = _playerProgressionModel;
  // The callback writes to the local paid by reference, which holds because this coroutine waits
  // for the popup to finish before going on.
  co_await _rewardPopupController
      .Setup({.Rewards = rewards,
              .RewardBox = box,
              .EconomyReason = std::string(kEconomyReason),
              .OnTransactionResult =
                  [&paid, &model, paidLevel](bool success) {
                    paid = success;
                    if (success) model.SetSeenLevel(paidLevel);
                  }})
      .AddToFlow();
  if (paid) {
    // The cell is looked up again, as the list may have given it to another row while the popup
    // was open.
    if (PlayerLevelProgressionLadderCellView* shown = GetView().GetCellViewAtDataIndex(rowIndex))
      shown->ShowCheckmark();
    model.SetSeenLevel(paidLevel);
  }
  _screenInputBlockerController.BlockView();
  ++_blocks;
  co_return paid;
}

// Sets the bar up for the currency while it is still hidden, then leaves half a second with it in
// view before the payment starts.
Task<> Controller::SetupAndShowTopBar(std::string currencyId) {
  _topBarController.SetupTopBar(currencyId, "", false);
  co_await Delay(250ms);
  _topBarController.SetVisible(true);
  co_await Delay(0.5s);
}

// Moves the seen level and starts the row's animation on the predicted result, without waiting for
// the wallet. If the final result fails, the seen level steps back: for index 2 it goes to 4 and
// returns to 3, so the row is paid again at a later opening.
Task<bool> Controller::HandleSingleTransaction(int rowIndex, TransactionPtr transaction,
                                               int levelIndex) {
  const std::int64_t paidLevel = levelIndex + 2;
  PlayerLevelProgressionModel& model = _playerProgressionModel;
  PlayerLevelProgressionLadderView& view = GetView();
  std::optional<Task<>> animation;
  const TransactionResult result = co_await _transactionController.HandleTransactionAsync(
      std::move(transaction), *this, {.OnPredictedResult = [&](const TransactionResult& predicted) {
        if (!predicted.Success) return;
        model.SetSeenLevel(paidLevel);
        // Kept rather than awaited, since the callback is not a coroutine; the wait for it comes
        // after the final result.
        animation = view.AnimateCell(rowIndex);
      }});
  // The prediction was right in all but a failure of the wallet: then the level is not paid.
  if (!result.Success && model.SeenLevel() >= paidLevel) model.SetSeenLevel(paidLevel - 1);
  co_await Delay(250ms);
  // A cancelled animation must not keep the payment's result from reaching the caller.
  if (animation) co_await SuppressCancellation(*animation);
  co_await Delay(0.5s);
  co_return result.Success;
}

}  // namespace tessary::menu
