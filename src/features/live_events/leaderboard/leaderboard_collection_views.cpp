/*
 * Draws the standings rows, pins the player's row to an edge of the list, scrolls to it, and runs
 * the end state with its claim button; the welcome view at the end is independent of all that.
 * Setup takes the model, records the list's full-size edges and picks the running or the finished
 * state, and the later highlight changes work from those edges. SetViewData starts the timer and
 * the end state stops it, so for a finished competition SetViewData has to come before Setup.
 * Player actions leave the views as raised events.
 */
#include "features/live_events/leaderboard/leaderboard_collection_views.h"

#include <algorithm>

#include "app/shell/language/script_localization.h"
#include "app/shell/widgets/label_timer.h"
#include "app/ui/common/speech_bubble.h"
#include "app/ui/common/ui_button.h"
#include "app/ui/items/item_view.h"
#include "app/ui/rewards/customizable_boxes.h"
#include "app/ui/scheduler/meta_popup_scheduler_service.h"
#include "economy/currencies/currency_api.h"
#include "features/live_events/collection/mini_event_views.h"
#include "platform/core/async/waits.h"
#include "platform/engine/animation/tween.h"
#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/text/text.h"
#include "platform/engine/ui/scroll/scroll_list.h"

namespace tessary {
namespace {

// Ranks past the third, and the 0 of a row not yet ranked, give the common box.
GiftboxType SuitcaseOf(int rank) {
  switch (rank) {
    case 1:
      return GiftboxType::Gold;
    case 2:
      return GiftboxType::Silver;
    case 3:
      return GiftboxType::Bronze;
    default:
      return GiftboxType::Common;
  }
}

}  // namespace

// All values are 0-based row indices. With rows 5 to 12 in view, index 3 gives Top, index 8 gives
// None and index 14 gives Bottom.
PlayerHighlightCellPosition PlayerHighlightFor(int firstVisible, int lastVisible, int playerIndex) {
  const int p = playerIndex;
  // Near the head of the list the first four rows are not pinned: with rows 3 to 9 in view, index
  // 1 gives None although it lies above them.
  if (lastVisible <= 9 && p + 1 < 5) return PlayerHighlightCellPosition::None;
  if (p == firstVisible || p == lastVisible) return PlayerHighlightCellPosition::None;
  if (p - 1 > lastVisible) return PlayerHighlightCellPosition::Bottom;
  if (p - 1 < firstVisible) return PlayerHighlightCellPosition::Top;
  return PlayerHighlightCellPosition::None;
}

// A row.

void LeaderboardParticipantCellView::Describe(Fields& f) {
  f("PositionText", _position)("NameText", _name)("ScoreText", _score)("Avatar", _avatar);
  f("Background", _background)("ScoreBackground", _scoreBackground);
  f("PositionImage", _positionImage)("SuitCaseImage", _suitCaseImage);
  f("CustomizableSuitcase", _customizableSuitcase)("SuitCaseImageButton", _suitCaseImageButton);
  f("RewardBubble", _rewardBubble)("RewardBubbleContent", _rewardBubbleContent);
  f("RewardTemplate", _rewardTemplate)("PositionFontSizes", _positionFontSizes);
  f("PlayerHighlightPositionFontSize", _playerHighlightPositionFontSize);
  f("PositionSprites", _positionSprites)("BackgroundDefault", _backgroundDefault);
  f("BackgroundPlayer", _backgroundPlayer)("DefaultNameColor", _defaultNameColor);
  f("PlayerHighlightNameColor", _playerHighlightNameColor);
  f("PlayerHighlightScoreBackgroundColor", _playerHighlightScoreBackgroundColor);
}

void LeaderboardParticipantCellView::OnEnable() {
  if (_suitCaseImageButton) {
    _clicks = _suitCaseImageButton->Clicked.Subscribe(
        *this, &LeaderboardParticipantCellView::OnSuitcaseClicked);
  }
}

// A row without rewards ignores the tap, so an empty bubble does not open. ShowRewardPopup takes
// this path too and follows the same rule.
void LeaderboardParticipantCellView::OnSuitcaseClicked() {
  if (_rewardBubble && !Data.Rewards.empty()) _rewardBubble->Toggle();
}

// Rows are reused for other participants, so this sets both outcomes of a choice, such as medal
// shown or hidden, rather than only switching things on.
void LeaderboardParticipantCellView::OnDataSet() {
  const LeaderboardParticipantCellData& data = Data;
  const int rank = data.Position;
  if (_position) _position->SetText(std::to_string(rank));
  if (_name) _name->SetText(data.Name);
  if (_score) _score->SetText(std::to_string(data.Score));
  if (_avatar && data.AvatarSprite) _avatar->SetSprite(data.AvatarSprite);
  if (_background) _background->SetColor(data.IsPlayer ? _backgroundPlayer : _backgroundDefault);
  if (_scoreBackground) {
    _scoreBackground->SetColor(data.IsPlayer ? _playerHighlightScoreBackgroundColor
                                             : Color::White());
  }
  if (_name) _name->SetColor(data.IsPlayer ? _playerHighlightNameColor : _defaultNameColor);
  // The player's own font size wins when it is set above zero; otherwise the size follows the
  // rank.
  if (_position && data.IsPlayer && _playerHighlightPositionFontSize > 0) {
    _position->SetFontSize(_playerHighlightPositionFontSize);
  } else if (_position && _positionFontSizes.size() >= 4) {
    // Rank 2 picks index 1 and rank 7 is clamped to 4 and picks index 3. A score of zero picks
    // index 3 whatever the rank.
    const int font = data.Score == 0 ? 3 : std::clamp(rank, 1, 4) - 1;
    _position->SetFontSize(_positionFontSizes[font]);
  }
  // The score test matters before anyone has points: all rows then share rank 1, and each would
  // otherwise show the gold place's picture.
  const bool medal = rank >= 1 && rank <= 3 && data.Score > 0;
  if (_positionImage) {
    _positionImage->Object().SetActive(medal);
    if (medal && _positionSprites.size() >= 3)
      _positionImage->SetSprite(_positionSprites[rank - 1]);
  }
  // The medal picture stands in for the rank number, so just one of the two is active.
  if (_position) _position->Object().SetActive(!medal);
  if (_customizableSuitcase) _customizableSuitcase->SetType(SuitcaseOf(rank));
  const bool hasRewards = !data.Rewards.empty();
  if (_suitCaseImage) _suitCaseImage->SetActive(hasRewards);
  // A recycled row may still show the bubble of the row it showed before.
  if (_rewardBubble && _rewardBubble->Object().IsActiveSelf() && !hasRewards)
    _rewardBubble->Object().SetActive(false);
  if (_rewardBubbleContent) {
    // The entries of the previous data go first, or a reused row would list its old rewards beside
    // the new ones.
    auto children = _rewardBubbleContent->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->Destroy();
    if (hasRewards && _rewardTemplate && data.CurrencyApi) {
      for (const KeyAmountPair& reward : data.Rewards) {
        ItemView* entry = nullptr;
        // The callback fills `entry` through a reference to a local, and the line after the call
        // reads it, so this relies on the callback running before Clone returns.
        _rewardTemplate->Clone(&*_rewardBubbleContent, [&entry](SceneObject& clone) {
          entry = clone.GetComponent<ItemView>();
          clone.SetActive(true);
        });
        if (entry) entry->Setup(data.CurrencyApi->Get(reward.Key), reward.Amount);
      }
    }
  }
}

// Returns null when the row has no suitcase or the clone lacks the component; the row is then left
// as it was.
CustomizableSuitcase* LeaderboardParticipantCellView::ActivateRewardBox() {
  if (!_customizableSuitcase) return nullptr;
  CustomizableSuitcase* copy = nullptr;
  SceneObject& original = _customizableSuitcase->Object();
  original.Clone(
      nullptr, [&copy](SceneObject& clone) { copy = clone.GetComponent<CustomizableSuitcase>(); });
  if (!copy) return nullptr;
  // The copy has no parent, so it is placed explicitly where the row's suitcase stands.
  copy->GetTransform().SetPosition(original.GetTransform().Position());
  copy->SetType(SuitcaseOf(Data.Position));
  copy->Object().SetActive(true);
  if (_suitCaseImage) _suitCaseImage->SetActive(false);
  // From here on the row refers to the copy, so RewardBox() returns the box that is being opened
  // and not the hidden one.
  _customizableSuitcase = *copy;
  return copy;
}

// The standings.

void LeaderboardCollectionView::Describe(Fields& f) {
  ScrollListPopupView::Describe(f);
  f("Timer", _timer)("EventTitle", _eventTitle)("InfoButton", _infoButton);
  f("ClaimRewardsButton", _claimRewardsButton)("ParticipantCellTemplate", _participantCellTemplate);
  f("PlayerHighlightCell", _playerHighlightCell)("PlayerPosTop", _playerPosTop);
  f("PlayerPosBottom", _playerPosBottom)("RewardOverlay", _rewardOverlay);
}

void LeaderboardCollectionView::Awake() {
  ScrollListPopupView::Awake();
  if (_infoButton) _infoButton->Clicked.Subscribe(*this, [this] { OnInfoButtonClicked.Raise(); });
}

void LeaderboardCollectionView::OnDestroy() {
  if (_infoButton) _infoButton->Clicked.Unsubscribe(*this);
  // Each step of the tween calls back into this view, so the tween must not outlive it.
  _scrollTween.Kill();
  if (_claimRewardsButton) _claimRewardsButton->Clicked.Unsubscribe(*this);
}

// All rows use the same template, whatever type is asked for. It is dereferenced unchecked, so it
// has to be bound.
const LeaderboardParticipantCellView& LeaderboardCollectionView::GetCellTemplate(
    std::string_view) const {
  return *_participantCellTemplate;
}

void LeaderboardCollectionView::SetViewData(const LeaderboardCollectionPopupData& viewData) {
  if (_timer && viewData.Competition) {
    _timer->Initialize(viewData.Competition->Definition().EndTimeUtc, LabelTimer::Format::Hsm);
    _timer->StartTimer();
  }
  if (_eventTitle && viewData.ApplicationSetting) {
    const auto& settings = *viewData.ApplicationSetting;
    _eventTitle->SetText(GameEventText(settings.NameKey, settings.Name));
  }
}

// A null model ends the set-up at once, and the highlight then stays without effect because its
// method checks the model too.
void LeaderboardCollectionView::Setup(std::shared_ptr<const LeaderboardCollectionModel> model,
                                      const LeaderboardCollectionPopupData& viewData) {
  _model = std::move(model);
  if (!_model) return;
  _playerCellData = _model->GetPlayerCellData();
  if (_playerPosTop) _playerPosTop->SetAsLastSibling();
  if (_playerPosBottom) _playerPosBottom->SetAsLastSibling();
  if (_playerHighlightCell) _playerHighlightCell->Object().SetAsLastSibling();
  _playerPos = _model->GetPlayerPositionIndex();
  const RectTransform& list = ScrollListComponent().GetTransform();
  // These edges are what pinning is measured from, so they are read while the list has its full
  // size and before the first highlight update.
  _listOffsetMin = list.OffsetMin();
  _listOffsetMax = list.OffsetMax();
  // Without a competition the popup takes the finished state. A stage that is neither running nor
  // finished enters neither branch below and just shows the list without a pinned row.
  const auto stage = viewData.Competition ? viewData.Competition->Stage()
                                          : competitions::CompetitionStage::Finished;
  _running = stage == competitions::CompetitionStage::Running;
  if (_running && _playerHighlightCell) {
    _playerHighlightCell->SetData(
        *this,
        [this](const LeaderboardParticipantCellData& row) {
          OnPlayerHighlightCellClicked.Raise(LeaderboardParticipantCellData(row));
        },
        _playerCellData);
  } else if (stage == competitions::CompetitionStage::Finished) {
    SetEndState();
    // The rank is passed, not the index, so that the player's row ends at the middle of the list;
    // see ScrollToIndex.
    ScrollToIndex(_playerPos + 1, _playerPos, kFinishedScrollDelay).Forget();
  }
  UpdatePlayerHighlight(PlayerHighlightCellPosition::None);
}

void LeaderboardCollectionView::SetEndState() {
  if (_playerHighlightCell) _playerHighlightCell->Object().SetActive(false);
  if (_timer) {
    _timer->StopTimer();
    _timer->SetText(ScriptLocalization::timer_ended());
  }
  if (_closeButton) _closeButton->Object().SetActive(false);
  if (_claimRewardsButton) {
    _claimRewardsButton->Object().SetActive(true);
    // The list ends above the button, so the last row stays in reach.
    if (SceneObject* table = ScrollListComponent().Object().Parent()) {
      RectTransform& button = _claimRewardsButton->GetTransform();
      RectTransform& rect = table->GetTransform();
      const float gap = 24;
      // The button's top edge, from its pivot: at y 40 with height 100 and pivot 0.5 it is 40 + 50
      // = 90, so the table's bottom goes to at least 114. A bottom that is already higher stays.
      // The list's parent is resized here, not the list, so the edges recorded in Setup are
      // untouched.
      const float top = button.AnchoredPosition().y + button.Size().y * (1 - button.Pivot().y);
      rect.SetOffsetMin({rect.OffsetMin().x, std::max(rect.OffsetMin().y, top + gap)});
    }
    // Dropping the earlier subscription first keeps it to one claim per tap if the end state is
    // set again.
    _claimRewardsButton->Clicked.Unsubscribe(*this);
    _claimRewardsButton->Clicked.Subscribe(*this, [this] { ClaimReward().Forget(); });
  }
}

// Raises the claim event once the player's row has been scrolled into place and a short pause has
// passed, about 0.9 seconds in all; without rewards it is raised at once. The button is disabled
// first and stays so, which keeps a second tap from starting another claim during the scroll.
Task<> LeaderboardCollectionView::ClaimReward() {
  if (_claimRewardsButton) _claimRewardsButton->SetInteractable(false);
  if (_model && _model->HasPlayerRewards()) {
    if (_rewardOverlay) _rewardOverlay->SetActive(true);
    co_await ScrollToIndex(_playerPos + 1, _playerPos, Seconds(0));
    co_await Delay(Seconds(0.3));
  }
  OnClaimButtonClicked.Raise();
}

std::pair<int, int> LeaderboardCollectionView::VisibleRows() const {
  const ScrollList& list = ScrollListComponent();
  return {list.StartDataIndex(), list.EndDataIndex()};
}

// Outside the running stage any requested position becomes None, so callers need not check the
// stage themselves.
void LeaderboardCollectionView::UpdatePlayerHighlight(PlayerHighlightCellPosition position) {
  _highlight = _running ? position : PlayerHighlightCellPosition::None;
  SetPlayerHighlightCellVisibility(_highlight);
}

void LeaderboardCollectionView::SetPlayerHighlightCellVisibility(
    PlayerHighlightCellPosition position) {
  using enum PlayerHighlightCellPosition;
  // Before its set-up the list's own edges are not known yet.
  if (!_playerHighlightCell || !_model) return;
  _playerHighlightCell->Object().SetActive(position != None);
  // The list's edge steps back by the pinned row, which so covers no row; at the top the rows
  // keep their place on screen.
  ScrollList& list = ScrollListComponent();
  RectTransform& rect = list.GetTransform();
  const float pinned = _playerHighlightCell->GetTransform().Size().y;
  // Read from the list's present edge rather than from the last position, so it is the inset
  // really in force: 0 at full size, the pinned row's height while pinned at the top.
  const float topBefore = _listOffsetMax.y - rect.OffsetMax().y;
  const float top = position == Top ? pinned : 0;
  const float bottom = position == Bottom ? pinned : 0;
  if (top != topBefore || rect.OffsetMin().y != _listOffsetMin.y + bottom) {
    // Taken before the resize, so that the correction below starts from the offset the player was
    // looking at.
    const float offset = list.Offset();
    rect.SetOffsets({_listOffsetMin.x, _listOffsetMin.y + bottom},
                    {_listOffsetMax.x, _listOffsetMax.y - top});
    // With a pinned row 100 high, going from None to Top moves the list's upper edge down by 100
    // and the offset from 250 to 350; going back returns it to 250. A change at the bottom moves
    // no upper edge and needs no correction.
    if (top != topBefore) list.SetOffset(offset + (top - topBefore));
  }
  const Handle<SceneObject>& anchor = position == Top ? _playerPosTop : _playerPosBottom;
  if (position != None && anchor) {
    _playerHighlightCell->GetTransform().SetPosition(anchor->GetTransform().Position());
  }
}

// Scrolls until the start of row `cellDataPosition` lies at the middle of the list. Given the
// player's rank, that is the start of the row after the player's, so the player's row ends there.
// The task completes with the tween.
Task<> LeaderboardCollectionView::ScrollToIndex(int cellDataPosition, int /*playerIndex*/,
                                                Seconds delay, std::function<void()> onStep) {
  if (delay > Seconds(0)) co_await Delay(delay);
  ScrollList& list = ScrollListComponent();
  // Movement left over from a drag would otherwise go on changing the offset against the tween.
  list.StopMovement();
  const float half = list.GetTransform().Size().y / 2;
  // With rows 100 high from offset 0 and a list 800 high, rank 10 gives 1000 - 400 = 600. Rank 3
  // gives -100, which becomes 0, so rows near either end stop short of the middle.
  const float target = std::clamp(list.CellStart(cellDataPosition) - half, 0.0f, list.MaxOffset());
  // A new scroll replaces one still under way, since two tweens would both set the offset.
  _scrollTween.Kill();
  _scrollTween = Tween::Value<float>(*this, list.Offset(), target, kScrollDuration,
                                     [this, onStep = std::move(onStep)](float value) {
                                       ScrollListComponent().SetOffset(value);
                                       if (onStep) onStep();
                                     })
                     .With(Ease::InOutCubic);
  // The pinned row is taken away as the scroll begins, which also gives the list its full height
  // back.
  UpdatePlayerHighlight(PlayerHighlightCellPosition::None);
  co_await _scrollTween;
}

// Hiding waits a single frame and plays no animation.
Task<> LeaderboardCollectionView::HideAnimation() { co_await NextFrame(); }

// The welcome view.

void LeaderboardCollectionWelcomePopupView::Describe(Fields& f) {
  UIPopupView::Describe(f);
  f("EventTitle", _eventTitle)("EventDescription", _eventDescription)("Timer", _timer);
  f("PlayButton", _playButton);
}

void LeaderboardCollectionWelcomePopupView::OnEnable() {
  UIPopupView::OnEnable();
  // Once, however often the view is shown.
  _clicks.Cancel();
  if (_playButton) {
    _clicks = _playButton->Clicked.Subscribe(*this, [this] { ButtonClick(); });
  }
}

// The scheduler hears the player's answer before anything the answer sets off.
void LeaderboardCollectionWelcomePopupView::ButtonClick() {
  quenby::DefaultService<MetaPopupSchedulerService>().System().CallToAction();
  OnPlayClicked.Raise();
}

// Texts and timer are filled independently: without settings the texts stay as they are, and
// without a competition the timer is not started.
void LeaderboardCollectionWelcomePopupView::Init(const CompetitionGameEventPopupData& viewData) {
  if (viewData.ApplicationSetting) {
    const auto& settings = *viewData.ApplicationSetting;
    if (_eventTitle) _eventTitle->SetText(GameEventText(settings.NameKey, settings.Name));
    if (_eventDescription) {
      _eventDescription->SetText(GameEventText(settings.DescriptionKey, settings.Description));
    }
  }
  if (_timer && viewData.Competition) {
    _timer->Initialize(viewData.Competition->Definition().EndTimeUtc, LabelTimer::Format::Hsm);
    _timer->StartTimer();
  }
}

}  // namespace tessary
