// Shows the how-to-play slides over the puzzle.
#pragma once

#include <string>

#include "app/ui/navigation/navigation_layer_controller.h"

namespace tessary {
class TopBarController;
}

namespace tessary::puzzle {

class CoreInput;

// Install attribution implements this.
class ITutorialAttribution {
 public:
  virtual ~ITutorialAttribution() = default;
  // Each time the last slide is reached.
  virtual void TutorialCompleted() = 0;
};

class TutorialViewController final : public NavigationLayerController {
 public:
  TutorialViewController(UIFlowController& flow, device::AudioCenterController& audio,
                         TopBarController& topBar, const CoreInput& input,
                         ITutorialAttribution* attribution)
      : NavigationLayerController(flow, audio),
        _topBar(topBar),
        _input(input),
        _attribution(attribution) {}

  // `openSource` is "AutoShow" or "CoreSettings". Ends when the slides have closed.
  Task<> Show(std::string openSource);
  std::string ViewResource() const override { return "TutorialView"; }

  // True as they begin to show, false as they begin to hide.
  Event<bool> OnTutorialViewState;

 private:
  void ViewWillShow() override;
  void ViewWillHide() override;

  TopBarController& _topBar;
  const CoreInput& _input;
  ITutorialAttribution* _attribution;
  std::string _openSource;
};

}  // namespace tessary::puzzle
