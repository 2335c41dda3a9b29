// The help centre's stack of screens, one of each kind, kept with their content once made. Going
// back from the first screen closes the help centre. The screens share one scroll: a screen opened
// anew starts at its top, and one gone back to stands where the player left it.
#pragma once

#include <vector>
#include "platform/engine/ui/scroll/scroll_view.h"
#include "playercentre/help/view_controllers.h"

namespace tessary::playercentre {

class NavigationController final : public Component {
 public:
  template <class T>
  T& Push(HelpCenterViewModel model);
  void Pop();
  void SetRootView(ViewController& view);

  ViewController* CurrentView() const;
  // The one before the current; the current if there is no other.
  ViewController* PreviousView() const;
  template <class T>
  bool IsCurrentView() const {
    return dynamic_cast<T*>(CurrentView()) != nullptr;
  }
  template <class T>
  int ViewIndex() const;
  template <class T>
  T* GetViewController() const;
  void ClearViewCache();
  void UpdateNavBar();

  void ShowPreloader(PreloaderState state = PreloaderState::Loading) {
    _preloaderElement->Show(state);
  }
  void ShowPreloader(std::string_view customLoadingText) {
    _preloaderElement->Show(customLoadingText);
  }
  void HidePreloader() { _preloaderElement->Hide(); }
  NavBarElement& NavBar() const { return *_navBar; }
  FooterBarElement& FooterBar() const { return *_footerBar; }
  LogoElement& Logo() const { return *_logoElement; }
  int GetTopSiblingIndex() const { return _logoElement->Object().SiblingIndex(); }

  void Describe(Fields& f) override;

 private:
  void Awake() override;
  void Update() override;
  ViewController& CreateView(Component::Factory make);
  void LeaveScrolled(ViewController& view) const;
  void ScrollTo(float offset) const;

  Handle<NavBarElement> _navBar;
  Handle<LogoElement> _logoElement;
  Handle<FooterBarElement> _footerBar;
  Handle<PreloaderElement> _preloaderElement;
  TemplateRef _viewTemplate;
  std::vector<Handle<ViewController>> _views;
  Handle<ViewController> _rootView;
  Handle<ScrollView> _scroll;
};

template <class T>
T& NavigationController::Push(HelpCenterViewModel model) {
  ViewController* current = CurrentView();
  T* existing = GetViewController<T>();
  if (current && current == existing) {
    existing->Model = std::move(model);
    existing->Show();
    UpdateNavBar();
    return *existing;
  }
  if (current) LeaveScrolled(*current);
  if (existing) {
    std::erase_if(_views, [&](const Handle<ViewController>& view) { return &*view == existing; });
  } else {
    existing = &static_cast<T&>(CreateView(&MakeComponent<T>));
    if (_views.empty()) _rootView = *existing;
  }
  _views.emplace_back(*existing);
  existing->Model = std::move(model);
  existing->Show();
  ScrollTo(0);
  UpdateNavBar();
  return *existing;
}

template <class T>
int NavigationController::ViewIndex() const {
  for (std::size_t i = 0; i < _views.size(); ++i) {
    if (dynamic_cast<T*>(&*_views[i])) return static_cast<int>(i);
  }
  return -1;
}

template <class T>
T* NavigationController::GetViewController() const {
  for (auto view = _views.rbegin(); view != _views.rend(); ++view) {
    if (auto* match = dynamic_cast<T*>(&**view)) return match;
  }
  return nullptr;
}

}  // namespace tessary::playercentre
