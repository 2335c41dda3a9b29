// The level ladder's screen: a recycling list of levels under chapter headers, with the banner and
// the background of the chapter in view; and one row of it.
#pragma once

#include <memory>
#include <optional>

#include "app/meta/player_level/player_progression_setting.h"
#include "app/ui/common/ui_button.h"
#include "app/ui/items/fragmented_animatable_item_view.h"
#include "app/ui/navigation/scroll_list_view.h"
#include "app/ui/rewards/reward_bubbles.h"
#include "menu/player_level/chapter_switchable_asset_helper.h"
#include "menu/player_level/player_level_progression_ladder_data.h"
#include "platform/engine/animation/clip_player.h"
#include "platform/engine/draw/canvas.h"
#include "platform/engine/draw/image.h"

namespace tessary::menu {

using LadderCellData = PlayerLevelProgressionLadderCellData;

// One cell type serves both headers and levels, and is reused for different rows. Anything
// OnDataSet switches on for one row must therefore be switched off for another.
class PlayerLevelProgressionLadderCellView final : public CellView<LadderCellData> {
 public:
  static constexpr float kFirstInChapterBarScale = 2.4f;

  void OnPointerClick(const PointerEvent& event) override;
  void SetCurrentLevelGlow(bool active);
  void SetYScaleOfBar(float y);
  void HandleRewardDisplay(bool single);
  void HideRewards();
  void SetLevelText();
  void SetFillAmount();
  // Needs a row that already holds its data. The checkmark appears at the start, and the task also
  // ends normally when the animation is cancelled.
  Task<> AnimateReward();
  void ShowCheckmark();
  // Empty until the row has a box, so check it before use.
  Handle<IRewardBox> GetRewardBox() const;

  const LadderCellData& RowData() const { return Data; }
  void Describe(Fields& f) override;

 private:
  void OnDataSet() override;
  void OnEnable() override;
  void OnDisable() override;
  void SetupSuitcase();
  void ToggleRewardList();
  void ReportFailure(const std::exception& failure) const;

  Handle<FragmentedAnimatableItemView> _animatableItemView;
  Handle<Image> _xpBarFill;
  Handle<Text> _levelText;
  Handle<Image> _lockIcon;
  Handle<SceneObject> _firstLevelStar;
  Handle<Image> _checkmarkImage;
  // Holds the reward item while it animates, and is otherwise switched off.
  Handle<Canvas> _rewardAnimationHackCanvas;
  Handle<SceneObject> _levelItemObject;
  Handle<SceneObject> _chapterHeaderObject;
  Handle<SceneObject> _xpBarBackground;
  Handle<Text> _chapterHeaderText;
  Handle<Image> _currentLevelGlow;
  Handle<Image> _levelIcon;
  Sprite _reachedLevelSprite;
  Sprite _unReachedLevelSprite;
  // Made from _suitCaseTemplate the first time a level without exactly one reward needs it, then
  // hidden or shown as the data changes.
  Handle<CustomizableSuitcaseWithSpeechBubble> _suitcase;
  Handle<CustomizableSuitcaseWithSpeechBubble> _suitCaseTemplate;
  // Where in the level part the box stands.
  Handle<SceneObject> _suitcasePlace;
  Handle<ClipPlayer> _levelGlowRotateAnimation;
};

class PlayerLevelProgressionLadderView final : public ScrollListNavigationView<LadderCellData> {
 public:
  static constexpr std::string_view kBannerFallback = "Banner1";
  static constexpr std::string_view kBackgroundFallback = "Background1";

  // The name is ignored because a single template covers every row.
  const CellView<LadderCellData>& GetCellTemplate(std::string_view) const override {
    return *_template;
  }
  void HideList();
  Task<> FadeInList();
  // The first and last data index that the list currently holds cells for.
  std::pair<int, int> GetVisibleViewIndexes() const;
  PlayerLevelProgressionLadderCellView* GetCellViewAtDataIndex(int index) const;
  // The chapter is taken by value, since the coroutine still reads it after its first suspension.
  Task<> SetChapter(int chapterIndex, ProgressionChapter chapter, bool fadeBackground);
  // The maximum caps the row the list is aimed at, not the offset, which is held to the list's own
  // range.
  Task<> ScrollToIndex(int index, int maximum, bool instant);
  Task<> AnimateCell(int rowIndex);
  bool HasContentHeight() const;
  std::optional<int> CurrentChapterIndex() const { return _currentChapterIndex; }
  // Valid only after Awake, which creates the helper.
  SceneObject* ActiveBackground() const {
    return _switchableBackgroundHelper->TryGetActiveSceneObject();
  }

  void Describe(Fields& f) override;

 private:
  void Awake() override;
  void OnDestroy() override;

  Handle<PlayerLevelProgressionLadderCellView> _template;
  Handle<SceneObject> _backgroundTransform;
  Handle<SceneObject> _bannerTransform;
  Handle<CanvasGroup> _scrollListCanvasGroup;
  // List units per second, used to turn a scroll's distance into its duration.
  float _speed = 1000;
  std::unique_ptr<ChapterSwitchableAssetHelper> _switchableBackgroundHelper;
  std::unique_ptr<ChapterSwitchableAssetHelper> _switchableBannerHelper;
  // Empty until the first SetChapter.
  std::optional<int> _currentChapterIndex;
  // The one running scroll; it is killed before a new one starts and when the screen is destroyed.
  Tween _scroll;
};

}  // namespace tessary::menu
