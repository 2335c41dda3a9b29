// The popup before a game. It is as tall as the sections that it shows, and keeps below the top
// bar where there is room.
#pragma once

#include "app/game/pre_game/pre_game_betting_view.h"
#include "app/game/pre_game/pre_game_booster_view.h"
#include "app/game/pre_game/pre_game_view_data.h"
#include "app/ui/common/ui_popup_view.h"
#include "app/ui/resources/resource_view.h"

namespace tessary {

// Offers a free ticket for a video, or counts down to the next one.
class PreGameRvDropdownView final : public Component {
 public:
  // Shows the offer. No date means now.
  void Setup(std::optional<DateTime> nextVideoAvailableDt);
  void Hide() { Object().SetActive(false); }
  Event<>& OnRvClick() const { return _videoButton->OnButtonClick; }
  void Describe(Fields& f) override;

 private:
  void Awake() override;

  Handle<Text> _label;
  Handle<UIButton> _videoButton;
  Handle<LabelTimer> _timer;
  Term _readyText;
  Term _waitingText;
};

class PreGameView final : public UIPopupView {
 public:
  void Init(const PreGameViewData& data);
  // The first two; a ticket shows without an amount.
  void SetCost(const CurrencyModelAmounts& cost);
  // While tickets are unlimited, their countdown takes the place of the offer to play for free.
  void UpdateTimedFreeTicketAvailable(std::optional<DateTime> endTime,
                                      bool showPlayWithVideoButton);
  void EnableInput(bool enable);
  void Describe(Fields& f) override;

  Handle<UIButton> PlayButton;
  Handle<UIButton> PlayFreeButton;
  Handle<UIButton> InfoButton;
  Handle<PreGameBettingView> BettingView;
  Handle<PreGameBoosterView> BoosterView;
  Handle<PreGameKeyRingView> KeyRingView;
  Handle<PreGameRvDropdownView> RvDropdown;
  Handle<LabelTimer> FreeTicketLabelTimer;

 private:
  void LateUpdate() override;

  Handle<RectTransform> _sections;
  float _frameMargin = 0;
  // How far below the top of the screen's room the sheet's top stays clear of the top bar.
  float _topRoom = 0;
  std::vector<Handle<ResourceView>> _costViews;
  Handle<Image> _localAvatar;
  Handle<Image> _opponentAvatar;
  Handle<Text> _opponentName;
  Handle<SceneObject> _avatars;
  Handle<SceneObject> _asyncSearch;
  Handle<Image> _gameTypeIcon;
  Handle<SceneObject> _hardMark;
  std::vector<Handle<Graphic>> _hardParts;
  Color _hardColor;
  // The sections that a sheet opened by itself shows first, below the players, in this order.
  std::vector<Handle<SceneObject>> _firstWhenByItself;
};

}  // namespace tessary
