/*
 * Numbers the stars, lets one press through, and reports it after a short pause. The _rated flag
 * is shared by both kinds of press: once a star is chosen, further stars and the close button are
 * ignored.
 */
#include "features/social/rate_us/rate_us_popup_view.h"

#include "platform/core/async/waits.h"
#include "platform/engine/terms/terms.h"

namespace tessary::social {

void RateUsPopupView::Describe(Fields& f) {
  UIPopupView::Describe(f);
  f("Text", _text)("Stars", _stars);
}

void RateUsPopupView::Awake() {
  UIPopupView::Awake();
  SetupStars();
}

void RateUsPopupView::SetupStars() {
  for (std::size_t i = 0; i < _stars.size(); ++i) {
    // Ratings start at 1, so the star at index 0 stands for 1.
    _stars[i]->Setup(static_cast<int>(i) + 1);
    _stars[i]->OnStarPressed.Subscribe(*this, [this](int rating) { StarPressed(rating); });
  }
}

void RateUsPopupView::StarPressed(int rating) {
  // The first press counts; the row then only shows it.
  if (_rated) return;
  _rated = true;
  StarAnimation(rating).Forget();
}

Task<> RateUsPopupView::StarAnimation(int rating) {
  _text->SetText(Terms::Current().Translate("rate_us_popup_thank_you"));
  // With a rating of 3, stars 1 to 3 are filled and the others emptied.
  for (const Handle<RateUsStar>& star : _stars) star->SetFilled(star->Rating() <= rating);
  co_await Delay(kStarAnimationTime);
  OnStarPressed.Raise(rating);
}

void RateUsPopupView::ClosePressed() {
  if (_rated) return;
  OnClosePressed.Raise();
}

}  // namespace tessary::social
