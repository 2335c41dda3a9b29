// The base of every page of the menu.
#pragma once

#include "framework/quenby/actions/action.h"
#include "platform/core/container/container.h"

namespace tessary {
class TopBarService;
}

namespace tessary::menu {

class TabView : public Component, public IDisposable {
 public:
  // Called as the slide begins, and not awaited. Both set the top bar if the tab names its service,
  // and then run the authored actions.
  virtual Task<> OnWillShow();
  virtual Task<> OnWillHide();
  void Dispose() override {}

  void Describe(Fields& f) override;

 private:
  std::shared_ptr<TopBarService> _topBarService;
  bool _showTopBar = true;
  quenby::ActionList _onWillShowActions;
  quenby::ActionList _onWillHideActions;
};

// Marks a tab's controls in a scene; it does nothing of its own.
class TabController final : public Component {};

}  // namespace tessary::menu
