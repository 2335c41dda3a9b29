#include "app/game/pre_game/pre_game_view.h"

#include <algorithm>

#include "app/shell/currencies/currency_models.h"
#include "platform/core/text/unicode.h"

namespace tessary {

void PreGameRvDropdownView::Describe(Fields& f) {
  f("Label", _label)("VideoButton", _videoButton)("Timer", _timer);
  f("ReadyText", _readyText)("WaitingText", _waitingText);
}

void PreGameRvDropdownView::Awake() {
  _timer->OnTimeOut.Subscribe(*this, [this] { Setup(std::nullopt); });
}

void PreGameRvDropdownView::Setup(std::optional<DateTime> nextVideoAvailableDt) {
  Object().SetActive(true);
  _label->SetText((nextVideoAvailableDt ? _waitingText : _readyText).Translate());
  _videoButton->Object().SetActive(!nextVideoAvailableDt);
  ShowCountdown(_timer->Object(), *_timer, nextVideoAvailableDt, LabelTimer::Format::Hsm);
}

void PreGameView::Describe(Fields& f) {
  UIPopupView::Describe(f);
  f("PlayButton", PlayButton)("PlayFreeButton", PlayFreeButton)("InfoButton", InfoButton);
  f("BettingView", BettingView)("BoosterView", BoosterView)("KeyRingView", KeyRingView);
  f("RvDropdown", RvDropdown)("FreeTicketLabelTimer", FreeTicketLabelTimer);
  f("Sections", _sections)("FrameMargin", _frameMargin)("TopRoom", _topRoom);
  f("CostViews", _costViews);
  f("LocalAvatar", _localAvatar)("OpponentAvatar", _opponentAvatar)("OpponentName", _opponentName);
  f("Avatars", _avatars)("AsyncSearch", _asyncSearch)("GameTypeIcon", _gameTypeIcon);
  f("HardMark", _hardMark)("HardParts", _hardParts)("HardColor", _hardColor);
  f("FirstWhenByItself", _firstWhenByItself);
}

void PreGameView::Init(const PreGameViewData& data) {
  _hardMark->SetActive(data.IsHardbot);
  if (data.IsHardbot) {
    for (const auto& part : _hardParts) part->SetColor(_hardColor);
  }
  const bool opponentUnknown = data.IsAsyncEnabled && data.OpponentId.empty();
  _avatars->SetActive(!opponentUnknown);
  _asyncSearch->SetActive(opponentUnknown);
  _localAvatar->SetSprite(data.LocalPlayerAvatarSprite);
  _opponentAvatar->SetSprite(data.OpponentAvatarSprite);
  _opponentName->SetText(ToUpper(data.OpponentName));
  _gameTypeIcon->SetSprite(data.GameTypeIcon);
  _gameTypeIcon->Object().SetActive(static_cast<bool>(data.GameTypeIcon));
  // A sheet that comes by itself comes over a screen whose buttons lie low: a tap meant for one of
  // them, a moment late, meets the sections that cost nothing and not a way to play.
  if (data.OpensByItself) {
    const int first = std::max(_avatars->SiblingIndex(), _asyncSearch->SiblingIndex()) + 1;
    for (std::size_t i = 0; i < _firstWhenByItself.size(); ++i)
      _firstWhenByItself[i]->SetSiblingIndex(first + static_cast<int>(i));
  }
}

void PreGameView::SetCost(const CurrencyModelAmounts& cost) {
  for (std::size_t i = 0; i < _costViews.size(); ++i) {
    ResourceView& view = *_costViews[i];
    const CurrencyModel* model = i < cost.size() ? cost[i].CurrencyModel : nullptr;
    const auto* instance = model ? model->CurrencyInstance() : nullptr;
    view.Object().SetActive(instance != nullptr);
    if (!instance) continue;
    view.Setup(&instance->Currency(), cost[i].Amount, false);
    view.AmountText()->Object().SetActive(model->GetCurrencyId() != PreGameModel::kFreeTicket);
  }
}

void PreGameView::UpdateTimedFreeTicketAvailable(std::optional<DateTime> endTime,
                                                 bool showPlayWithVideoButton) {
  ShowCountdown(FreeTicketLabelTimer->Object(), *FreeTicketLabelTimer, endTime);
  PlayFreeButton->Object().SetActive(!endTime && showPlayWithVideoButton);
}

// All of it: a tier chosen after paying would be played at the price of another.
void PreGameView::EnableInput(bool enable) { _contentCanvasGroup->SetBlocksRaycasts(enable); }

// The sheet stands in the middle, unless the top bar's counters would then cover its top: it moves
// down to keep that room above it, as far as the room below it allows, so that every section shows
// whole over an advert banner too.
void PreGameView::LateUpdate() {
  const float height = _sections->Size().y + _frameMargin;
  _content->SetSize({_content->Size().x, height});
  const float room = Object().GetTransform().Size().y;
  const float belowTopRoom = room / 2 - _topRoom - height / 2;
  const float lowest = height / 2 - room / 2;
  _content->SetAnchoredPosition(
      {_content->AnchoredPosition().x, std::min(0.0f, std::max(belowTopRoom, lowest))});
}

}  // namespace tessary
