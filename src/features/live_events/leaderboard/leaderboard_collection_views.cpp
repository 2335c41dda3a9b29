#include "features/live_events/leaderboard/leaderboard_collection_views.h"

#include <algorithm>

#include "app/shell/language/script_localization.h"
#include "app/shell/widgets/label_timer.h"
#include "app/ui/common/speech_bubble.h"
#include "app/ui/common/ui_button.h"
#include "app/ui/items/item_view.h"
#include "app/ui/rewards/customizable_boxes.h"
#include "economy/currencies/currency_api.h"
#include "features/live_events/collection/mini_event_views.h"
#include "platform/core/async/waits.h"
#include "platform/engine/animation/tween.h"
#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/text/text.h"
#include "platform/engine/ui/scroll/scroll_view.h"

namespace tessary {
namespace {

constexpr float kRowHeight = 162;
constexpr Seconds kScroll = Seconds(0.6);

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

PlayerHighlightCellPosition PlayerHighlightFor(int firstVisible, int lastVisible, int playerIndex) {
  const int p = playerIndex;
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

void LeaderboardParticipantCellView::OnSuitcaseClicked() {
  if (_rewardBubble && !_data.Rewards.empty()) _rewardBubble->Toggle();
}

void LeaderboardParticipantCellView::SetData(const LeaderboardParticipantCellData& data,
                                             economy::ICurrencyApi& currencyApi) {
  _data = data;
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
  if (_position && _positionFontSizes.size() >= 4) {
    const int font = data.Score == 0 ? 3 : std::clamp(rank, 1, 4) - 1;
    _position->SetFontSize(_positionFontSizes[font]);
  }
  const bool medal = rank >= 1 && rank <= 3 && data.Score > 0;
  if (_positionImage) {
    _positionImage->Object().SetActive(medal);
    if (medal && _positionSprites.size() >= 3)
      _positionImage->SetSprite(_positionSprites[rank - 1]);
  }
  if (_position) _position->Object().SetActive(!medal);
  if (_customizableSuitcase) _customizableSuitcase->SetType(SuitcaseOf(rank));
  const bool hasRewards = !data.Rewards.empty();
  if (_suitCaseImage) _suitCaseImage->SetActive(hasRewards);
  if (_rewardBubbleContent) {
    auto children = _rewardBubbleContent->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->Destroy();
    if (hasRewards && _rewardTemplate) {
      for (const KeyAmountPair& reward : data.Rewards) {
        ItemView* entry = nullptr;
        _rewardTemplate->Clone(&*_rewardBubbleContent, [&entry](SceneObject& clone) {
          entry = clone.GetComponent<ItemView>();
          clone.SetActive(true);
        });
        if (entry) entry->Setup(currencyApi.Get(reward.Key), reward.Amount);
      }
    }
  }
}

CustomizableSuitcase* LeaderboardParticipantCellView::ActivateRewardBox() {
  if (!_customizableSuitcase) return nullptr;
  CustomizableSuitcase* copy = nullptr;
  SceneObject& original = _customizableSuitcase->Object();
  original.Clone(
      nullptr, [&copy](SceneObject& clone) { copy = clone.GetComponent<CustomizableSuitcase>(); });
  if (!copy) return nullptr;
  copy->GetTransform().SetPosition(original.GetTransform().Position());
  copy->SetType(SuitcaseOf(_data.Position));
  copy->Object().SetActive(true);
  if (_suitCaseImage) _suitCaseImage->SetActive(false);
  _customizableSuitcase = *copy;
  return copy;
}

// The standings.

void LeaderboardCollectionView::Describe(Fields& f) {
  UIPopupView::Describe(f);
  f("Timer", _timer)("EventTitle", _eventTitle)("InfoButton", _infoButton);
  f("ClaimRewardsButton", _claimRewardsButton);
  f("ScrollList", _scrollList)("Rows", _rows)("ParticipantCellTemplate", _participantCellTemplate);
  f("PlayerHighlightCell", _playerHighlightCell)("PlayerPosTop", _playerPosTop);
  f("PlayerPosBottom", _playerPosBottom)("RewardOverlay", _rewardOverlay);
}

void LeaderboardCollectionView::Awake() {
  UIPopupView::Awake();
  if (_infoButton) _infoButton->Clicked.Subscribe(*this, [this] { OnInfoButtonClicked.Raise(); });
  if (_scrollList) {
    _scrollList->Scrolled.Subscribe(*this, [this] {
      const auto [first, last] = VisibleRows();
      OnVisibleCellsChanged.Raise(first, last);
    });
  }
  if (_playerHighlightCell) {
    if (auto* button = _playerHighlightCell->Object().GetComponent<UIButton>()) {
      button->Clicked.Subscribe(*this, [this] { OnPlayerHighlightCellClicked.Raise(); });
    }
  }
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
  _running = viewData.Competition &&
             viewData.Competition->Stage() == competitions::CompetitionStage::Running;
}

void LeaderboardCollectionView::Setup(const LeaderboardCollectionModel& model,
                                      economy::ICurrencyApi& currencyApi) {
  _model = &model;
  _playerPos = model.GetPlayerPositionIndex();
  for (const auto& cell : _cells) {
    if (cell) cell->Object().Destroy();
  }
  _cells.clear();
  if (_rows && _participantCellTemplate) {
    for (const auto& row : model.Rows()) {
      LeaderboardParticipantCellView* cell = nullptr;
      _participantCellTemplate->Object().Clone(&*_rows, [&cell](SceneObject& clone) {
        cell = clone.GetComponent<LeaderboardParticipantCellView>();
        clone.SetActive(true);
      });
      if (!cell) continue;
      cell->SetData(row, currencyApi);
      _cells.push_back(*cell);
    }
  }
  if (_playerHighlightCell) {
    _playerHighlightCell->SetData(model.GetPlayerCellData(), currencyApi);
    _playerHighlightCell->Object().SetActive(false);
  }
  _hasRewards = model.HasPlayerRewards();
  if (!_running) SetClaimState();
}

void LeaderboardCollectionView::SetClaimState() {
  UpdatePlayerHighlight(PlayerHighlightCellPosition::None);
  if (_timer) {
    _timer->StopTimer();
    _timer->SetText(ScriptLocalization::timer_ended());
  }
  if (_closeButton) _closeButton->Object().SetActive(false);
  if (_claimRewardsButton) {
    _claimRewardsButton->Object().SetActive(true);
    // The list ends above the button, so the last row stays in reach.
    if (SceneObject* table = _scrollList ? _scrollList->Object().Parent() : nullptr) {
      RectTransform& button = _claimRewardsButton->GetTransform();
      RectTransform& rect = table->GetTransform();
      const float gap = 24;
      const float top = button.AnchoredPosition().y + button.Size().y * (1 - button.Pivot().y);
      rect.SetOffsetMin({rect.OffsetMin().x, std::max(rect.OffsetMin().y, top + gap)});
    }
    _claimRewardsButton->Clicked.Unsubscribe(*this);
    _claimRewardsButton->Clicked.Subscribe(*this, [this] { ClaimReward().Forget(); });
  }
  ScrollToIndex(_playerPos + 1, Seconds(0.3)).Forget();
}

Task<> LeaderboardCollectionView::ClaimReward() {
  if (_claimRewardsButton) _claimRewardsButton->SetInteractable(false);
  if (_hasRewards) {
    if (_rewardOverlay) _rewardOverlay->SetActive(true);
    co_await ScrollToIndex(_playerPos + 1, Seconds(0));
    co_await Delay(Seconds(0.3));
  }
  OnClaimButtonClicked.Raise();
}

std::pair<int, int> LeaderboardCollectionView::VisibleRows() const {
  if (!_scrollList || _cells.empty()) return {0, 0};
  const float offset = _scrollList->Offset();
  const float view = _scrollList->GetTransform().Size().y;
  const int count = static_cast<int>(_cells.size());
  const int first = std::clamp(static_cast<int>(offset / kRowHeight), 0, count - 1);
  const int last = std::clamp(static_cast<int>((offset + view) / kRowHeight - 0.5f), 0, count - 1);
  return {first, last};
}

void LeaderboardCollectionView::UpdatePlayerHighlight(PlayerHighlightCellPosition position) {
  _highlight = position;
  if (!_playerHighlightCell) return;
  const bool visible = position != PlayerHighlightCellPosition::None && _running;
  _playerHighlightCell->Object().SetActive(visible);
  const Handle<SceneObject>& anchor =
      position == PlayerHighlightCellPosition::Top ? _playerPosTop : _playerPosBottom;
  if (visible && anchor) {
    _playerHighlightCell->GetTransform().SetPosition(anchor->GetTransform().Position());
  }
}

LeaderboardParticipantCellView* LeaderboardCollectionView::PlayerRow() const {
  if (_playerPos < 0 || _playerPos >= static_cast<int>(_cells.size())) return nullptr;
  return _cells[_playerPos].Get();
}

Task<> LeaderboardCollectionView::ScrollToIndex(int cellDataPosition, Seconds delay) {
  if (delay > Seconds(0)) co_await Delay(delay);
  if (!_scrollList) co_return;
  const float view = _scrollList->GetTransform().Size().y;
  const float target =
      std::clamp(cellDataPosition * kRowHeight - view / 2, 0.0f, _scrollList->MaxOffset());
  const float start = _scrollList->Offset();
  UpdatePlayerHighlight(PlayerHighlightCellPosition::None);
  co_await Tween::Value<float>(*this, start, target, kScroll, [this](float value) {
    if (_scrollList) _scrollList->SetOffset(value);
  }).With(Ease::InOutCubic);
}

Task<> LeaderboardCollectionView::HideAnimation() { co_await NextFrame(); }

// The welcome view.

void LeaderboardCollectionWelcomePopupView::Describe(Fields& f) {
  UIPopupView::Describe(f);
  f("EventTitle", _eventTitle)("EventDescription", _eventDescription)("Timer", _timer);
  f("PlayButton", _playButton);
}

void LeaderboardCollectionWelcomePopupView::OnEnable() {
  UIPopupView::OnEnable();
  if (_playButton) {
    _clicks = _playButton->Clicked.Subscribe(*this, [this] { OnPlayClicked.Raise(); });
  }
}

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
