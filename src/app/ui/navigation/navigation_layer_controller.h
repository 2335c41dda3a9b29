// The base of every screen and popup: a long-lived controller whose view is made from a template
// when the layer opens, and destroyed when it has closed. A subclass takes its data in a `Setup` of
// its own, and binds it to the view in the four hooks.
//
//   const bool claimed = co_await _giftPopup.Setup(gift).AddToFlow<bool>();
#pragma once

#include <any>
#include <string>

#include "app/ui/navigation/navigation_layer_view.h"
#include "app/ui/navigation/ui_flow_controller.h"
#include "platform/core/async/promise.h"

namespace tessary {

class NavigationLayerController : public Owner, public IDisposable {
 public:
  NavigationLayerController(UIFlowController& flowController,
                            device::AudioCenterController& audioCenterController)
      : AudioCenterController(audioCenterController), _flowController(flowController) {}

  // Opens the layer and ends when it has closed, even if it could not be shown. A layer that is
  // open already is not opened twice: both callers wait for the same close.
  Task<> AddToFlow();
  // The same with the layer's result, or T's default if it has none.
  template <class T>
  Task<T> AddToFlow() {
    co_await AddToFlow();
    const std::any result = ViewResult();
    co_return result.has_value() ? std::any_cast<T>(result) : T{};
  }

  // Closes the layer if it is on screen and the top one.
  virtual void CloseView();
  // Closes it wherever it stands.
  virtual void ForceCloseView() { _flowController.ForcePop(*this); }
  // Ends the layer at once, without animation, hooks or events.
  void Dispose() override;

  // The key of the view's template.
  virtual std::string ViewResource() const = 0;
  virtual std::any ViewResult() const { return {}; }
  bool ViewIsActive() const { return _activeInStack; }
  bool IsViewValid() const { return static_cast<bool>(_view); }
  // A layer that no tap of the player's asked for, as one that a countdown, a reward or an answer
  // brings up: it takes no tap while it comes up and for a moment once it stands, neither does
  // what it covers, since the finger that lands then was aimed at what stood there before.
  virtual bool OpensByItself() const { return _pushedWithoutTap; }
  // The full name of the class.
  virtual std::string ToString() const;

  device::AudioCenterController& AudioCenterController;

  Event<> OnWillShow;
  Event<> OnShown;
  Event<> OnWillHide;
  Event<> OnHidden;

 protected:
  virtual void ViewWillShow() {}
  virtual void ViewShown() {}
  virtual void ViewWillHide() {}
  // Also runs when there never was a view. An override calls this, or the layer stays active.
  virtual void ViewHidden() { Dispose(); }

  // The flow stack's calls.
  virtual Task<bool> ShowView();
  virtual Task<> HideView();
  virtual void ResumeView();
  virtual void SuspendView();

  // Throws if there is no view, or it is of another class.
  template <class T>
  T& View() const {
    return dynamic_cast<T&>(*_view);
  }

  Handle<NavigationLayerView> _view;

 private:
  friend class UIFlowController;

  enum class Phase { Closed, Showing, Shown, Hiding };

  Task<Handle<NavigationLayerView>> CreateViewFromViewResource();
  Task<> PresentView();
  Task<> WithdrawView();
  void OnCloseButtonClicked();
  void Breadcrumb(std::string_view step) const;

  UIFlowController& _flowController;
  Phase _phase = Phase::Closed;
  bool _activeInStack = false;
  bool _suspended = false;
  bool _closeWhenShown = false;
  bool _pushedWithoutTap = false;
  // Counts the shows, so that one that was overtaken by a close goes no further.
  int _opening = 0;
  Promise<> _ended;
};

}  // namespace tessary
