// The panel that slides up to offer a lost streak back, with its price and its countdown.
#pragma once

#include <cstdint>

#include "platform/engine/animation/tween.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/text/text.h"
#include "platform/engine/ui/controls/button.h"

namespace tessary::puzzle {

class RestoreStreakView final : public Component {
 public:
  void Setup(Seconds countdownTime);
  void SetPriceFree() { ShowBadge(*_badgeFree); }
  void SetPriceRewardedVideo() { ShowBadge(*_badgeAd); }
  void SetGemPrice(std::int64_t cost);

  void Show(Seconds delay);
  void Hide();
  // Also holds a countdown that has not started yet: the panel may still be sliding in.
  void FreezeTimer(bool stop);
  void Describe(Fields& f) override;

  // A press freezes the countdown.
  Event<> OnRestoreButtonClicked;
  // Closed by the player, or by the countdown.
  Event<> OnCloseWithoutRestore;

 private:
  void ShowBadge(const SceneObject& badge);
  void StartCountdown();
  void ShowTimeRemaining(double seconds);
  float HiddenY() const;

  Handle<SceneObject> _panel;
  Handle<Button> _button;
  Handle<Button> _closeButton;
  Handle<Text> _count;
  Handle<Image> _counterImage;
  Handle<SceneObject> _badgeFree;
  Handle<SceneObject> _badgeAd;
  Handle<SceneObject> _badgeGems;
  Handle<Text> _gemPrice;
  Seconds _countdownTime{};
  Tween _countdown;
  bool _isShown = false;
  bool _isFrozen = false;
};

}  // namespace tessary::puzzle
