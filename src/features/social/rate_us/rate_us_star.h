// One star of the rate-us row. It knows the rating it stands for, and shows itself empty or filled.
#pragma once

#include "app/ui/common/ui_button.h"
#include "platform/engine/draw/image.h"

namespace tessary::social {

class RateUsStar final : public Component {
 public:
  // Keeps the rating and shows the empty picture.
  void Setup(int rating);
  void SetFilled(bool filled);
  int Rating() const { return _starRating; }

  void Describe(Fields& f) override;

  Event<int> OnStarPressed;

 private:
  void Awake() override;
  void ButtonPressed() { OnStarPressed.Raise(_starRating); }

  Handle<Image> _starImage;
  Handle<UIButton> _button;
  Sprite _emptyStar;
  Sprite _filledStar;
  int _starRating = 0;
};

}  // namespace tessary::social
