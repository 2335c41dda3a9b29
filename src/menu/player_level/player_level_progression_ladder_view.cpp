/*
 * Draws the rows of the level ladder and moves its list, banner and background. Whenever a row
 * gets data, OnDataSet redraws it either as a chapter header or as a level with its bar, reward,
 * lock and checkmark, and reports a failure instead of passing it on. A level's reward is one item
 * or a box cloned on demand; AnimateReward later plays the item's departure. The screen builds its
 * two chapter helpers in Awake, so SetChapter must come after that. Scrolling waits until the list
 * has a height, and a single tween drives the offset.
 */
#include "menu/player_level/player_level_progression_ladder_view.h"

#include <algorithm>
#include <cmath>

#include "foundation/logging/cdebug.h"
#include "platform/core/async/waits.h"
#include "platform/engine/terms/terms.h"
#include "platform/services/reporting/crash_reporter.h"

namespace tessary::menu {
namespace {

constexpr Seconds kListFade = 0.3s;
// Bounds, in seconds, on how long an animated scroll may take, whatever the distance.
constexpr float kShortestScroll = 0.1f;
constexpr float kLongestScroll = 0.8f;

std::string Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

// Only the end is held to 0..1, so a call with 0.2 and 1.4 stores 0.2 and 1. The start is kept as
// given.
void FillData::SetAnimateBehaviour(float from, float to) {
  Behaviour = DisplayBehaviour::Animate;
  FromPercent = from;
  ToPercent = std::clamp(to, 0.0f, 1.0f);
}

void PlayerLevelProgressionLadderCellView::Describe(Fields& f) {
  CellView::Describe(f);
  f("AnimatableItemView", _animatableItemView)("XpBarFill", _xpBarFill)("LevelText", _levelText)(
      "LockIcon", _lockIcon)("FirstLevelStar", _firstLevelStar)("CheckmarkImage", _checkmarkImage)(
      "RewardAnimationHackCanvas", _rewardAnimationHackCanvas)("LevelItemObject", _levelItemObject)(
      "ChapterHeaderObject", _chapterHeaderObject)("XpBarBackground", _xpBarBackground)(
      "ChapterHeaderText", _chapterHeaderText)("CurrentLevelGlow", _currentLevelGlow)(
      "LevelIcon", _levelIcon)("ReachedLevelSprite", _reachedLevelSprite)(
      "UnReachedLevelSprite", _unReachedLevelSprite)("Suitcase", _suitcase)(
      "SuitCaseTemplate", _suitCaseTemplate)("SuitcasePlace", _suitcasePlace)(
      "LevelGlowRotateAnimation", _levelGlowRotateAnimation);
}

// OnDisable stops the rotation, so the active level has to start it again here.
// SetCurrentLevelGlow covers the other case, where new data reaches a row that is already on.
void PlayerLevelProgressionLadderCellView::OnEnable() {
  if (Data.IsActiveProgressionLevel && _levelGlowRotateAnimation)
    _levelGlowRotateAnimation->Play().Forget();
}

void PlayerLevelProgressionLadderCellView::OnDisable() {
  if (_levelGlowRotateAnimation) _levelGlowRotateAnimation->Stop();
}

void PlayerLevelProgressionLadderCellView::OnDataSet() {
  // The catch ends a failure at this row: the caller sees a normal return, and the row keeps
  // whatever was set before the throw.
  try {
    // Rows are reused, so both parts are switched every time. Otherwise a row that was last a
    // header would still show its header part as a level.
    const bool header = Data.IsChapterHeader();
    if (_levelItemObject) _levelItemObject->SetActive(!header);
    if (_chapterHeaderObject) _chapterHeaderObject->SetActive(header);
    // A header stops here. The bar, reward and lock keep their last state until the row is next
    // given a level.
    if (header) {
      if (_chapterHeaderText) _chapterHeaderText->SetText(Data.ChapterHeaderText);
      return;
    }
    SetCurrentLevelGlow(Data.IsActiveProgressionLevel);
    if (_levelIcon)
      _levelIcon->SetSprite(Data.LevelIsReached ? _reachedLevelSprite : _unReachedLevelSprite);
    // A row that is first in chapter 2 gets a bar 2.4 times as tall; the same row in chapter 0, or
    // any other row, goes back to 1.
    SetYScaleOfBar(Data.IsFirstInChapter && Data.ChapterIndex > 0 ? kFirstInChapterBarScale : 1);
    if (!_animatableItemView) throw std::logic_error("The row has no reward item");
    // The item may have been animated for the row's previous data, so it is reset before a reward
    // is drawn on it again.
    _animatableItemView->ResetAnimationClip();
    _animatableItemView->DeactivateFragments();
    // A seen level shows neither item nor box, just the checkmark set below. Locked and animating
    // levels both show their reward.
    if (Data.FillData.Behaviour == FillData::DisplayBehaviour::Seen) {
      HideRewards();
    } else {
      HandleRewardDisplay(Data.HasSingleReward());
    }
    SetLevelText();
    SetFillAmount();
    if (_rewardAnimationHackCanvas) _rewardAnimationHackCanvas->Object().SetActive(false);
    // This has to follow HandleRewardDisplay, which may only now have cloned the box. An empty
    // reward list also counts as not single and so takes this path.
    if (!Data.HasSingleReward() && _suitcase) SetupSuitcase();
    // LevelIndex 0 is the lowest entry, the row that reads "2".
    if (_firstLevelStar) _firstLevelStar->SetActive(Data.LevelIndex == 0);
    if (_lockIcon) _lockIcon->Object().SetActive(Data.ShowLock);
    if (_checkmarkImage)
      _checkmarkImage->Object().SetActive(Data.FillData.Behaviour ==
                                          FillData::DisplayBehaviour::Seen);
  } catch (const std::exception& failure) {
    ReportFailure(failure);
  }
}

// The keys are set before the exception is logged, so that they describe this row when the report
// is made.
void PlayerLevelProgressionLadderCellView::ReportFailure(const std::exception& failure) const {
  CrashReporter::SetCustomKey("LevelProgression.ItemViewNull", Flag(!_animatableItemView));
  CrashReporter::SetCustomKey("LevelProgression.ItemViewSceneObjectNull",
                              Flag(!_animatableItemView || _animatableItemView->IsDestroyed()));
  CrashReporter::SetCustomKey("LevelProgression.Index", std::to_string(Data.LevelIndex));
  CrashReporter::SetCustomKey("LevelProgression.LevelIsReached", Flag(Data.LevelIsReached));
  CrashReporter::SetCustomKey("LevelProgression.IsActiveProgressionLevel",
                              Flag(Data.IsActiveProgressionLevel));
  CrashReporter::SetCustomKey("LevelProgression.IsChapterHeader", Flag(Data.IsChapterHeader()));
  CrashReporter::SetCustomKey("LevelProgression.IsFirstInChapter", Flag(Data.IsFirstInChapter));
  CrashReporter::LogException(failure.what());
  CDebug::LogError(std::string("Could not show a level of the ladder: ") + failure.what());
}

void PlayerLevelProgressionLadderCellView::SetCurrentLevelGlow(bool active) {
  if (!_currentLevelGlow) return;
  _currentLevelGlow->Object().SetActive(active);
  if (active && _levelGlowRotateAnimation) _levelGlowRotateAnimation->Play().Forget();
}

void PlayerLevelProgressionLadderCellView::SetYScaleOfBar(float y) {
  if (_xpBarBackground) _xpBarBackground->GetTransform().SetLocalScale(Vec2{1, y});
}

void PlayerLevelProgressionLadderCellView::HandleRewardDisplay(bool single) {
  // Single means exactly one reward, so front() has an element to return.
  if (single) {
    _animatableItemView->Setup(Data.Rewards.front());
  } else if (!_suitcase && _suitCaseTemplate && _levelItemObject) {
    _suitcase = Clone(*_suitCaseTemplate, _suitcasePlace ? &*_suitcasePlace : &*_levelItemObject);
    // The box takes the presses that land on it; its tap lists what it holds, as the card's does.
    _suitcase->OnGiftboxClicked.Subscribe(*this, [this] { ToggleRewardList(); });
  }
  // Exactly one of the two is left on. This also hides a box that the row kept from an earlier
  // level with several rewards.
  if (_suitcase) _suitcase->Object().SetActive(!single);
  _animatableItemView->Object().SetActive(single);
}

void PlayerLevelProgressionLadderCellView::HideRewards() {
  if (_suitcase) _suitcase->Object().SetActive(false);
  if (_animatableItemView) _animatableItemView->Object().SetActive(false);
}

void PlayerLevelProgressionLadderCellView::SetLevelText() {
  if (_levelText) _levelText->SetText(std::to_string(Data.LevelIndex + 2));
}

// Sets the bar's height through the top anchor of its fill: a ToPercent of 0.25 puts the top at a
// quarter of the parent's height. An animating row is drawn at its end value straight away. An
// unknown behaviour throws, which OnDataSet catches and reports.
void PlayerLevelProgressionLadderCellView::SetFillAmount() {
  float top = 0;
  switch (Data.FillData.Behaviour) {
    case FillData::DisplayBehaviour::Animate:
      top = Data.FillData.ToPercent;
      break;
    case FillData::DisplayBehaviour::Seen:
      top = 1;
      break;
    case FillData::DisplayBehaviour::Locked:
      top = 0;
      break;
    default:
      throw std::out_of_range("Unknown display behaviour of a ladder row");
  }
  if (!_xpBarFill) return;
  RectTransform& fill = _xpBarFill->GetTransform();
  fill.SetAnchorMax({fill.AnchorMax().x, top});
}

void PlayerLevelProgressionLadderCellView::SetupSuitcase() {
  _suitcase->SetupRewards(Data.SuitcaseType, Data.SpeechbubbleData, false, 2.0f);
}

// A press that travelled was meant for the list, which it scrolled: it lists nothing.
void PlayerLevelProgressionLadderCellView::OnPointerClick(const PointerEvent& event) {
  CellView::OnPointerClick(event);
  if (!event.HasTravelled) ToggleRewardList();
}

void PlayerLevelProgressionLadderCellView::ToggleRewardList() {
  // Nothing is listed for a header, for a seen level, whose reward is hidden, for a single reward,
  // which is already on the card, or for a row without a box.
  if (Data.IsChapterHeader() || Data.FillData.Behaviour == FillData::DisplayBehaviour::Seen ||
      Data.HasSingleReward() || !_suitcase)
    return;
  SetupSuitcase();
  _suitcase->ToggleSpeechBubble();
}

Task<> PlayerLevelProgressionLadderCellView::AnimateReward() {
  if (!_rewardAnimationHackCanvas || !_animatableItemView) co_return;
  _rewardAnimationHackCanvas->Object().SetActive(true);
  // The canvas is switched on first so that the item stays visible under its new parent, and
  // Keep::World stops it from jumping when the parent changes.
  _animatableItemView->Object().SetParent(&_rewardAnimationHackCanvas->Object(), Keep::World);
  // The card says what became of its reward as soon as the reward has left it.
  ShowCheckmark();
  const bool cancelled =
      co_await SuppressCancellation(_animatableItemView->AnimateToPosition(false));
  // After a cancellation the canvas stays on; the next OnDataSet that draws a level switches it
  // off.
  if (cancelled) co_return;
  _rewardAnimationHackCanvas->Object().SetActive(false);
}

void PlayerLevelProgressionLadderCellView::ShowCheckmark() {
  if (_checkmarkImage) _checkmarkImage->Object().SetActive(true);
}

Handle<IRewardBox> PlayerLevelProgressionLadderCellView::GetRewardBox() const {
  if (!_suitcase) return {};
  return Handle<IRewardBox>(*_suitcase);
}

void PlayerLevelProgressionLadderView::Describe(Fields& f) {
  ScrollListNavigationView::Describe(f);
  f("Template", _template)("BackgroundTransform", _backgroundTransform)(
      "BannerTransform", _bannerTransform)("ScrollListCanvasGroup", _scrollListCanvasGroup)("Speed",
                                                                                            _speed);
}

void PlayerLevelProgressionLadderView::Awake() {
  ScrollListNavigationView::Awake();
  _switchableBackgroundHelper =
      std::make_unique<ChapterSwitchableAssetHelper>(std::string(kBackgroundFallback));
  _switchableBannerHelper =
      std::make_unique<ChapterSwitchableAssetHelper>(std::string(kBannerFallback));
}

// The scroll tween writes to the list through a reference, so it must not outlive the screen. The
// helpers are checked because they exist only once Awake has run.
void PlayerLevelProgressionLadderView::OnDestroy() {
  if (_switchableBackgroundHelper) _switchableBackgroundHelper->KillTweens();
  if (_switchableBannerHelper) _switchableBannerHelper->KillTweens();
  _scroll.Kill();
}

void PlayerLevelProgressionLadderView::HideList() {
  if (_scrollListCanvasGroup) _scrollListCanvasGroup->SetAlpha(0);
}

// Undoes HideList. Without a canvas group it finishes at once.
Task<> PlayerLevelProgressionLadderView::FadeInList() {
  if (_scrollListCanvasGroup) co_await Tween::Fade(_scrollListCanvasGroup, 1, kListFade);
}

std::pair<int, int> PlayerLevelProgressionLadderView::GetVisibleViewIndexes() const {
  const ScrollList& list = ScrollListComponent();
  return {list.StartDataIndex(), list.EndDataIndex()};
}

// Null when the list has no cell for the index, so callers must check, as AnimateCell does.
PlayerLevelProgressionLadderCellView* PlayerLevelProgressionLadderView::GetCellViewAtDataIndex(
    int index) const {
  return dynamic_cast<PlayerLevelProgressionLadderCellView*>(ScrollListComponent().CellAt(index));
}

bool PlayerLevelProgressionLadderView::HasContentHeight() const {
  return ScrollListComponent().Content().Size().y > 0;
}

Task<> PlayerLevelProgressionLadderView::SetChapter(int chapterIndex, ProgressionChapter chapter,
                                                    bool fadeBackground) {
  // The index is recorded before anything is awaited, so a second call for the same chapter
  // returns at once even while the assets are still loading. On the first call the optional is
  // empty and equals no index.
  if (_currentChapterIndex == chapterIndex) co_return;
  _currentChapterIndex = chapterIndex;
  // The banner is started and not waited for; the task ends with the background alone. The name is
  // copied into the callback, which may run after this call has finished.
  _switchableBannerHelper
      ->InstantiateItem(chapterIndex, chapter.BannerId, _bannerTransform, false,
                        [name = chapter.LocalisedName](SceneObject* banner) {
                          if (!banner) return;
                          Text* label = banner->GetComponentInChildren<Text>();
                          if (!label) return;
                          std::string text = Terms::Current().Translate(name);
                          // A name without a translation falls back to a general term, so the
                          // banner is not left blank.
                          if (text.empty())
                            text = Terms::Current().Translate("async_games_cell_header_fallback");
                          label->SetText(std::move(text));
                        })
      .Forget();
  co_await _switchableBackgroundHelper->InstantiateItem(chapterIndex, chapter.BackgroundId,
                                                        _backgroundTransform, fadeBackground, {});
}

Task<> PlayerLevelProgressionLadderView::ScrollToIndex(int index, int maximum, bool instant) {
  // Aims three rows before the wanted one, so that it does not sit at the very edge: index 10 with
  // a maximum of 20 gives 7, and index 2 gives 0. A negative maximum is raised to 0, because
  // std::clamp needs its bounds in order.
  index = std::clamp(index - 3, 0, std::max(maximum, 0));
  // Offsets mean nothing until the list has been laid out, so even an instant jump waits here.
  co_await WaitUntil([this] { return HasContentHeight(); });
  ScrollList& list = ScrollListComponent();
  const float end =
      std::clamp(list.OffsetOf(std::min(index, list.NumberOfCells() - 1)), 0.0f, list.MaxOffset());
  // At a speed of 1000, a distance of 500 takes 0.5 s, 20 is raised to 0.1 s, and 5000 is cut to
  // 0.8 s.
  const float duration =
      instant ? 0.0f
              : std::clamp(std::abs(end - list.Offset()) / _speed, kShortestScroll, kLongestScroll);
  // An earlier scroll still running would go on writing its own offsets over this one, even after
  // an instant jump.
  _scroll.Kill();
  if (instant) {
    list.SetOffset(end);
    co_return;
  }
  _scroll = Tween::Value(*this, list.Offset(), end, Seconds(duration), [&list](float offset) {
              list.SetOffset(offset);
            }).With(Ease::OutCubic);
  // Waits for the time rather than for the tween, so the caller resumes even if a later scroll
  // kills this tween.
  co_await Delay(Seconds(duration));
}

// Finishes at once if the row has no cell at the moment, for example because it is scrolled out of
// view.
Task<> PlayerLevelProgressionLadderView::AnimateCell(int rowIndex) {
  if (PlayerLevelProgressionLadderCellView* cell = GetCellViewAtDataIndex(rowIndex))
    co_await cell->AnimateReward();
}

}  // namespace tessary::menu
