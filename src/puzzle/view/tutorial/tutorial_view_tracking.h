// Reports how the player leaves each slide of the tutorial, for as long as it is enabled.
#pragma once

#include <optional>
#include <string>

#include "puzzle/view/tutorial/slides/scroll_slide_addons.h"
#include "puzzle/view/tutorial/tutorial_view.h"

namespace tessary::puzzle {

class TutorialViewTracking final : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  enum class Tier2 { Continue, Skip, Close };

  void Awake() override;
  void OnSlide(int index, const ScrollSlideConfig& slide);
  void TrackSlide(Tier2 tier2) const;

  Handle<TutorialView> _tutorialView;
  Handle<ScrollSlideDataToAction> _slideDataToAction;
  std::optional<std::string> _currentSlideTitle;
  int _currentSlideIndex = 0;
};

}  // namespace tessary::puzzle
