/*
 * Slides the offer in and out and runs its countdown. Show starts the slide, the end of the slide
 * starts the countdown, and the end of the countdown raises the same event as the close button.
 * None of the events hides the panel: whoever subscribes has to call Hide. One flag tells whether
 * the offer is open, and another carries a freeze from the slide into the countdown.
 */
#include "puzzle/view/streak/restore_streak_view.h"

#include "platform/core/math/rounding.h"

namespace tessary::puzzle {
namespace {

constexpr Seconds kSlide = 0.3s;

}  // namespace

void RestoreStreakView::Setup(Seconds countdownTime) {
  _countdownTime = countdownTime;
  _button->Clicked.Subscribe(*this, [this] {
    // Hide clears the flag at once but the panel stays active while it slides out, so late presses
    // end here.
    if (!_isShown) return;
    // Frozen before the event is raised, so a subscriber that lets the timer go again has the last
    // word.
    FreezeTimer(true);
    OnRestoreButtonClicked.Raise();
  });
  _closeButton->Clicked.Subscribe(*this, [this] {
    if (_isShown) OnCloseWithoutRestore.Raise();
  });
}

void RestoreStreakView::SetGemPrice(std::int64_t cost) {
  ShowBadge(*_badgeGems);
  _gemPrice->SetText(std::to_string(cost));
}

void RestoreStreakView::Show(Seconds delay) {
  // A second Show on an open panel leaves its slide and countdown as they are.
  if (std::exchange(_isShown, true)) return;
  _isFrozen = false;
  ShowTimeRemaining(_countdownTime.count());
  // A slide out may still be running, and its completion would switch the panel off again.
  Tween::KillAll(_panel);
  _panel->GetTransform().SetAnchoredPosition({0, HiddenY()});
  _panel->SetActive(true);
  Tween::AnchoredMove(_panel, Axis::Y, 0, kSlide)
      .After(delay)
      .With(Ease::OutBack, 0.25f)
      .OnComplete(*this, [this] { StartCountdown(); });
}

void RestoreStreakView::Hide() {
  if (!std::exchange(_isShown, false)) return;
  // Otherwise the countdown could still raise the close event after the offer has gone.
  _countdown.Kill();
  Tween::KillAll(_panel);
  Tween::AnchoredMove(_panel, Axis::Y, HiddenY(), kSlide)
      .With(Ease::InBack, 0.15f)
      .OnComplete(*this, [this] { _panel->SetActive(false); });
}

void RestoreStreakView::FreezeTimer(bool stop) {
  _isFrozen = stop;
  _countdown.SetPaused(stop);
}

void RestoreStreakView::Describe(Fields& f) {
  f("Panel", _panel)("Button", _button)("CloseButton", _closeButton);
  f("Count", _count)("CounterImage", _counterImage);
  f("BadgeFree", _badgeFree)("BadgeAd", _badgeAd)("BadgeGems", _badgeGems)("GemPrice", _gemPrice);
}

void RestoreStreakView::ShowBadge(const SceneObject& badge) {
  for (const auto& each : {_badgeFree, _badgeAd, _badgeGems}) each->SetActive(each == &badge);
}

void RestoreStreakView::StartCountdown() {
  _countdown = Tween::Value(*this, _countdownTime.count(), 0.0, _countdownTime,
                            [this](double seconds) { ShowTimeRemaining(seconds); })
                   .With(Ease::Linear)
                   .OnComplete(*this, [this] { OnCloseWithoutRestore.Raise(); });
  // A press during the slide only had the flag to set, so the new countdown takes it over here.
  _countdown.SetPaused(_isFrozen);
}

void RestoreStreakView::ShowTimeRemaining(double seconds) {
  // Rounded up, so 9.2 seconds of 10 read as 10 while the image is filled to 0.92, and 0 shows
  // only at the very end.
  _count->SetText(std::to_string(CeilToInt(seconds)));
  _counterImage->SetFillAmount(static_cast<float>(seconds / _countdownTime.count()));
}

// Far enough down for what sticks out above the panel, too.
float RestoreStreakView::HiddenY() const { return -1.5f * _panel->GetTransform().Size().y; }

}  // namespace tessary::puzzle
