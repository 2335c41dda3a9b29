// On the root of a popup or panel that is shown over a screen, beside a Canvas.
#pragma once

#include "framework/quenby/actions/action.h"
#include "framework/quenby/navigation/transition_base.h"

namespace tessary::quenby {

class ScreenLayer final : public Component {
 public:
  Task<> Show(int sortingOrder);
  // False if it was not showing.
  Task<bool> Hide();

  void Describe(Fields& f) override;

 private:
  std::shared_ptr<LayerTransitionBase> _transition;
  ActionList _onBeforeShow;
  ActionList _onAfterShow;
  ActionList _onBeforeHide;
  ActionList _onAfterHide;
  bool _isShowing = false;
};

}  // namespace tessary::quenby
