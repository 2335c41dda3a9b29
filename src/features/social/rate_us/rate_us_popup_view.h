// The rate-us popup: a message above a row of stars. A press fills the stars up to the one
// pressed, thanks the player, and reports the rating a moment later.
#pragma once

#include <vector>

#include "app/ui/common/ui_popup_view.h"
#include "features/social/rate_us/rate_us_star.h"
#include "platform/engine/text/text.h"

namespace tessary::social {

class RateUsPopupView final : public UIPopupView {
 public:
  static constexpr Seconds kStarAnimationTime = 0.7s;

  void Describe(Fields& f) override;

  Event<> OnClosePressed;
  Event<int> OnStarPressed;

 private:
  void Awake() override;
  void SetupStars();
  void StarPressed(int rating);
  Task<> StarAnimation(int rating);
  void ClosePressed() override;

  Handle<Text> _text;
  std::vector<Handle<RateUsStar>> _stars;
  bool _rated = false;
};

}  // namespace tessary::social
