#include "app/ui/navigation/navigation_layer_controller.h"

#include <boost/core/demangle.hpp>

#include "app/ui/common/report_failure.h"
#include "platform/core/async/waits.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/assets/asset_error.h"
#include "platform/engine/ui/events/event_system.h"

namespace tessary {
namespace {

// A layer pushed this soon after a tap counts as that tap's answer.
constexpr Seconds kTapAnswer = 250ms;
// A layer that comes up by itself is deaf at most this long before it stands.
constexpr Seconds kLongestShow = 5s;

}  // namespace

Task<> NavigationLayerController::AddToFlow() {
  // A layer that is asked for during its own hide opens anew once that is over.
  if (_activeInStack && _phase == Phase::Hiding) {
    co_await WaitUntil([this] { return _phase != Phase::Hiding; });
    co_await NextFrame();
  }
  try {
    if (!_activeInStack) _pushedWithoutTap = !EventSystem::Current().TappedWithin(kTapAnswer);
    if (!_activeInStack && !_flowController.Push(*this)) co_return;
  } catch (...) {
    ReportFailure(std::current_exception(), this);
    Dispose();
  }
  if (_activeInStack) co_await Task<>(_ended);
  // By then the layer below has been resumed.
  co_await Yield();
}

void NavigationLayerController::CloseView() {
  if (_view && _view->IsActiveAndEnabled()) _flowController.Pop(*this);
}

void NavigationLayerController::Dispose() {
  if (_view) _view->Object().Destroy();
  _view.Reset();
  // A hide takes the entry off the stack itself, after its last event.
  if (_phase == Phase::Showing || _phase == Phase::Shown) {
    _phase = Phase::Closed;
    _flowController.Drop(this);
  }
  _activeInStack = false;
  _ended.Resolve();
}

std::string NavigationLayerController::ToString() const {
  return boost::core::demangle(typeid(*this).name());
}

Task<bool> NavigationLayerController::ShowView() {
  if (!_activeInStack) _ended = Promise<>();
  _activeInStack = true;
  _suspended = _closeWhenShown = false;
  _phase = Phase::Showing;
  try {
    co_await PresentView();
  } catch (const OperationCanceled&) {
    // The view went during its animation: a failure only if the layer was not closed meanwhile.
    co_return _phase != Phase::Showing;
  } catch (...) {
    ReportFailure(std::current_exception(), this);
    co_return false;
  }
  co_return true;
}

Task<> NavigationLayerController::PresentView() {
  const auto overtaken = [this, opening = ++_opening] {
    return opening != _opening || _phase != Phase::Showing;
  };
  Breadcrumb("Prepare show view with resource: ");
  const Handle<NavigationLayerView> view = co_await CreateViewFromViewResource();
  if (overtaken()) {
    view->Object().Destroy();
    co_return;
  }
  if (_view) _view->Object().Destroy();
  _view = view;

  Breadcrumb("Start show view: ");
  const bool byItself = OpensByItself();
  if (byItself) EventSystem::Current().Unsettle(view->Object(), kLongestShow);
  view->SetAudioCenterController(AudioCenterController);
  view->OnCloseButtonClicked.Subscribe(*this, &NavigationLayerController::OnCloseButtonClicked);
  ViewWillShow();
  OnWillShow.Raise();
  if (overtaken()) co_return;
  view->Object().SetAsLastSibling();
  co_await view->Show();
  if (overtaken()) co_return;

  _phase = Phase::Shown;
  if (byItself) EventSystem::Current().Unsettle(view->Object());
  ViewShown();
  OnShown.Raise();
  Breadcrumb("Done show view: ");
  if (_closeWhenShown) CloseView();
}

Task<Handle<NavigationLayerView>> NavigationLayerController::CreateViewFromViewResource() {
  const std::string resource = ViewResource();
  const NavigationLayerView* original = nullptr;
  try {
    const Handle<SceneObject> loaded = co_await AssetCatalog::Current().LoadTemplateAsync(resource);
    original = loaded->GetComponent<NavigationLayerView>();
  } catch (const AssetError& error) {
    Log::Warning(error.what());
  }
  if (!original) {
    throw std::runtime_error(
        Format("Could not create view from resource in controller {0} with ViewResource {1}.",
               ToString(), resource));
  }
  NavigationLayerView& view = Clone(*original, &_flowController.ViewParent());
  view.Object().SetActive(false);
  co_return view;
}

Task<> NavigationLayerController::HideView() {
  _phase = Phase::Hiding;
  try {
    co_await WithdrawView();
  } catch (const OperationCanceled&) {
    // The view was destroyed during its animation, which leaves nothing to hide.
  } catch (...) {
    ReportFailure(std::current_exception(), this);
  }
  try {
    ViewHidden();
  } catch (...) {
    ReportFailure(std::current_exception(), this);
    NavigationLayerController::Dispose();
  }
  OnHidden.RaiseGuarded();
  _phase = Phase::Closed;
}

Task<> NavigationLayerController::WithdrawView() {
  Breadcrumb("Prepare hide view with resource: ");
  if (!_view) {
    throw std::runtime_error(
        Format("Could not hide view in controller {0} since it was null", ToString()));
  }
  Breadcrumb("Start hide view: ");
  _view->OnCloseButtonClicked.Unsubscribe(*this);
  ViewWillHide();
  OnWillHide.Raise();
  co_await _view->Hide();
  _view->Object().SetActive(false);
  Breadcrumb("Done hide view: ");
}

void NavigationLayerController::ResumeView() {
  _suspended = false;
  if (!_view) return;
  Breadcrumb("Resume view: ");
  _view->Resume().Forget();
}

void NavigationLayerController::SuspendView() {
  _suspended = true;
  if (!_view) return;
  Breadcrumb("Suspend view: ");
  _view->Suspend().Forget();
}

// A quick finger is not ignored, but the show runs to its end first.
void NavigationLayerController::OnCloseButtonClicked() {
  if (_phase == Phase::Showing) {
    _closeWhenShown = true;
  } else {
    CloseView();
  }
}

void NavigationLayerController::Breadcrumb(std::string_view step) const {
  CrashReporter::Log(fmt::format("{}{}", step, ViewResource()));
}

}  // namespace tessary
