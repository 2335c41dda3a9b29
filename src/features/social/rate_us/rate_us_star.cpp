/*
 * Turns a button click into a star press that carries this star's rating, and swaps the picture
 * between empty and filled. Setup must run before a click, or the rating sent is 0.
 */
#include "features/social/rate_us/rate_us_star.h"

namespace tessary::social {

void RateUsStar::Describe(Fields& f) {
  Component::Describe(f);
  f("StarImage", _starImage)("Button", _button);
  f("EmptyStar", _emptyStar)("FilledStar", _filledStar);
}

void RateUsStar::Awake() {
  Component::Awake();
  _button->OnButtonClick.Subscribe(*this, [this] { ButtonPressed(); });
}

void RateUsStar::Setup(int rating) {
  _starRating = rating;
  SetFilled(false);
}

void RateUsStar::SetFilled(bool filled) {
  _starImage->SetSprite(filled ? _filledStar : _emptyStar);
}

}  // namespace tessary::social
