// The rows of the level ladder: one per player level, and a header above each chapter's levels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/shell/currencies/amount_pairs.h"
#include "app/shell/records/giftbox_type.h"
#include "app/shell/settings/application_setting.h"
#include "app/ui/navigation/scroll_list_navigation_layer_controller.h"
#include "economy/currencies/currency.h"
#include "foundation/resources/key_amount_pair.h"

namespace tessary::menu {

// How a row's experience bar is drawn: empty, full, or filling from one fraction to another.
struct FillData {
  enum class DisplayBehaviour { Locked = 0, Seen = 1, Animate = 2 };

  DisplayBehaviour Behaviour = DisplayBehaviour::Locked;
  float FromPercent = 0;
  float ToPercent = 0;

  void SetAnimateBehaviour(float from, float to);
  void SetDisplayBehaviour(DisplayBehaviour behaviour) { Behaviour = behaviour; }
};

struct PlayerLevelProgressionLadderCellData {
  // The entry of the ladder; the row shows level number LevelIndex + 2. A header carries its
  // chapter's last entry.
  std::int64_t LevelIndex = 0;
  std::vector<ResourceAmountPair> Rewards;
  std::vector<economy::CurrencyAmount> SpeechbubbleData;
  GiftboxType SuitcaseType = GiftboxType::Common;
  tessary::menu::FillData FillData;
  bool IsActiveProgressionLevel = false;
  bool ShowLock = false;
  std::string ChapterHeaderText;
  int ChapterIndex = 0;
  bool IsFirstInChapter = false;
  bool LevelIsReached = false;

  bool IsChapterHeader() const { return !ChapterHeaderText.empty(); }
  void SetProgressToAnimate(float from, float to) { FillData.SetAnimateBehaviour(from, to); }
  bool ShouldAnimateReward() const {
    return FillData.Behaviour == FillData::DisplayBehaviour::Animate;
  }
  bool HasSingleReward() const { return Rewards.size() == 1; }
};

class PlayerLevelProgressionLadderData final
    : public IScrollListData<PlayerLevelProgressionLadderCellData> {
 public:
  std::string GetViewResourceName() const override { return "PlayerLevelProgressionLadderView"; }
  int GetNumCells() const override { return static_cast<int>(CellDataList.size()); }
  PlayerLevelProgressionLadderCellData GetDataForIndex(int index) const override {
    return CellDataList.at(index);
  }
  void SetCellDataList(std::vector<PlayerLevelProgressionLadderCellData> list) {
    CellDataList = std::move(list);
  }

  std::vector<PlayerLevelProgressionLadderCellData> CellDataList;
};

// The remote setting "PlayerLevelProgressionLadder". It is read, and nothing acts on it yet.
struct PlayerLevelProgressionLadderConfigData {
  struct Item {
    int LevelIndex = 0;
    KeyAmountPair Reward;

    void Describe(Fields& f) { f("LevelIndex", LevelIndex)("Reward", Reward); }
  };
  std::vector<Item> Items;

  void Describe(Fields& f) { f("Items", Items); }
};

class PlayerLevelProgressionLadderConfig final
    : public ApplicationSetting<PlayerLevelProgressionLadderConfigData> {
 public:
  explicit PlayerLevelProgressionLadderConfig(vantor::ICommonMethods& commonMethods)
      : ApplicationSetting(commonMethods, "PlayerLevelProgressionLadder") {}
};

}  // namespace tessary::menu
