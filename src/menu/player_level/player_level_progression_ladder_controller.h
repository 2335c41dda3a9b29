// The level ladder: every player level from the top down under its chapter, opened from the level
// bar or after the level-up popup. On opening it pays, from the lowest up, each level that the
// player has reached but not yet been paid for, and moves the seen level on with each payment.
#pragma once

#include <vector>

#include "app/meta/player_level/player_level_progression_model.h"
#include "app/shell/transactions/transaction.h"
#include "app/ui/navigation/scroll_list_navigation_layer_controller.h"
#include "menu/player_level/player_level_progression_ladder_data.h"
#include "menu/player_level/player_level_progression_ladder_view.h"

namespace tessary {
class CurrencyModel;
class ITransactionController;
class RewardPopupController;
class ScreenInputBlockerController;
class TessaryWalletWrapper;
class TopBarController;
}  // namespace tessary

namespace tessary::menu {

class PlayerLevelProgressionLadderController final
    : public ScrollListNavigationLayerController<PlayerLevelProgressionLadderView,
                                                 PlayerLevelProgressionLadderData, LadderCellData> {
 public:
  static constexpr float kCellViewSize = 300;
  static constexpr std::string_view kEconomyReason = "player_level_progression_ladder";

  PlayerLevelProgressionLadderController(
      UIFlowController& flow, device::AudioCenterController& audio,
      TessaryWalletWrapper& tessaryWalletWrapper,
      PlayerLevelProgressionModel& playerProgressionModel,
      PlayerProgressionApplicationSetting& playerProgressionApplicationSetting,
      TopBarController& topBarController, ITransactionController& transactionController,
      ScreenInputBlockerController& screenInputBlockerController,
      RewardPopupController& rewardPopupController);
  ~PlayerLevelProgressionLadderController() override;

  void Dispose() override;
  float GetCellViewSize(ScrollList&, int) override { return kCellViewSize; }
  std::vector<TransactionPtr> GetTransactionsForLevelIndex(int levelIndex);
  // The rows, from the top level down.
  std::vector<LadderCellData> CreateCellDataList() const;
  const PlayerLevelProgressionLadderData* Data() const {
    return ScrollListData ? &*ScrollListData : nullptr;
  }

 private:
  void OnSetup(PlayerLevelProgressionLadderData& data) override;
  void OnCellClicked(const LadderCellData&) override {}
  void ViewWillShow() override;
  void ViewWillHide() override;
  void ScrollerScrolled();
  void TryUpdateChapter();
  static void SortList(std::vector<LadderCellData>& rows);
  LadderCellData CreateCellData(const ProgressionLevel& level, int levelIndex,
                                std::int64_t currentLevelIndex, int chapter, bool first,
                                const AnimateProgressData& progress) const;
  Task<> SetPositionAndTryAnimate();
  Task<> AnimateAndGiveRewards();
  // Whether the level was paid.
  Task<bool> GiveReward(int rowIndex, int levelIndex);
  Task<> SetupAndShowTopBar(std::string currencyId);
  Task<bool> HandleSingleTransaction(int rowIndex, TransactionPtr transaction, int levelIndex);
  void ReleaseInputBlocks();

  TessaryWalletWrapper& _tessaryWalletWrapper;
  PlayerLevelProgressionModel& _playerProgressionModel;
  PlayerProgressionApplicationSetting& _playerProgressionApplicationSetting;
  TopBarController& _topBarController;
  ITransactionController& _transactionController;
  ScreenInputBlockerController& _screenInputBlockerController;
  RewardPopupController& _rewardPopupController;
  CancellationSource _cancellationTokenSource;
  int _blocks = 0;
};

}  // namespace tessary::menu
