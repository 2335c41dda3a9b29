/*
 * Keeps the help centre's screens in _views, the current one last, and moves between them. Push,
 * in the header, brings a screen to the end of the list, and Pop moves the current one away from
 * it and shows the one before. Both save the offset of the shared scroll in the screen being left,
 * and end by matching the back button to the root screen.
 */
#include "playercentre/help/navigation_controller.h"

#include "platform/engine/input/input.h"
#include "playercentre/kol_center.h"

namespace tessary::playercentre {

void NavigationController::Describe(Fields& f) {
  f("NavBar", _navBar)("LogoElement", _logoElement)("FooterBar", _footerBar);
  f("PreloaderElement", _preloaderElement)("ViewTemplate", _viewTemplate);
}

void NavigationController::Awake() {
  _scroll = Object().GetComponentInParent<ScrollView>();
  _preloaderElement->Hide();
  _navBar->OnBack().Subscribe(*this, &NavigationController::Pop);
  _navBar->OnDone().Subscribe(*this, [] { KolCenter::Instance().HelpCenter->Close(); });
}

void NavigationController::Update() {
  if (Input::Current().KeyWentDown(Key::Escape)) Pop();
}

ViewController* NavigationController::CurrentView() const {
  return _views.empty() ? nullptr : &*_views.back();
}

ViewController* NavigationController::PreviousView() const {
  if (_views.size() < 2) return CurrentView();
  return &*_views[_views.size() - 2];
}

void NavigationController::Pop() {
  ViewController* current = CurrentView();
  // The root need not be first in the list: when there is one category, its sections screen is
  // made the root above the categories, and going back from it closes the help.
  if (!current || current == _rootView.Get()) return KolCenter::Instance().HelpCenter->Close();
  // The reader is done with the screen left behind: it opens anew with its articles closed.
  current->FoldArticles();
  LeaveScrolled(*current);
  ViewController* previous = PreviousView();
  // The screen left is kept for reuse at the bottom: [A, B, C] with C shown becomes [C, A, B], so
  // B is current.
  std::rotate(_views.begin(), _views.end() - 1, _views.end());
  const auto at =
      std::ranges::find_if(_views, [&](const auto& view) { return &*view == previous; });
  std::rotate(at, at + 1, _views.end());
  previous->Show();
  ScrollTo(previous->ScrollOffset);
  UpdateNavBar();
}

void NavigationController::LeaveScrolled(ViewController& view) const {
  if (_scroll) view.ScrollOffset = _scroll->Offset();
  view.Hide();
}

// The new screen's length is laid out first, so that a place beyond its end comes back to it.
void NavigationController::ScrollTo(float offset) const {
  if (_scroll) _scroll->SetOffset(offset);
}

void NavigationController::SetRootView(ViewController& view) {
  _rootView = view;
  UpdateNavBar();
}

void NavigationController::ClearViewCache() {
  while (!_views.empty()) {
    if (_views.back()) _views.back()->Object().Destroy();
    _views.pop_back();
  }
}

void NavigationController::UpdateNavBar() {
  if (CurrentView() == _rootView.Get()) {
    _navBar->HideBackButton();
  } else {
    _navBar->ShowBackButton();
  }
}

ViewController& NavigationController::CreateView(Component::Factory make) {
  SceneObject& page = _viewTemplate.Instantiate(&Object());
  // The page stays inactive until Show, by which time Push has set its model.
  page.SetActive(false);
  page.SetSiblingIndex(GetTopSiblingIndex());
  auto& view = static_cast<ViewController&>(page.AddComponent(make));
  page.SetName(ShortTypeName(typeid(view)));
  view.SetNavigation(*this);
  return view;
}

}  // namespace tessary::playercentre
