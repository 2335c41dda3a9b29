// Shows a themed board's title card, which closes itself.
#pragma once

#include "app/ui/navigation/navigation_layer_controller.h"
#include "puzzle/view/tutorial/intro_view.h"

namespace tessary::puzzle {

class IntroViewController final : public NavigationLayerController {
 public:
  using NavigationLayerController::NavigationLayerController;

  void Show(const BoardCustomData& look) {
    _look = look;
    AddToFlow().Forget();
  }
  std::string ViewResource() const override { return "CoreIntroView"; }

 private:
  void ViewWillShow() override {
    auto& view = View<IntroView>();
    view.Init(_look);
    // Forced: the card has no button, so it would stay for good if another layer lay above it now.
    view.IntroDone.Subscribe(*this, [this] { ForceCloseView(); });
  }

  BoardCustomData _look;
};

}  // namespace tessary::puzzle
