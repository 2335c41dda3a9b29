/*
 * Sets the top bar as a menu page comes and goes, then returns the task of the page's authored
 * actions.
 */
#include "menu/tabs/tab_view.h"

#include "app/ui/top_bar/top_bar_service.h"

namespace tessary::menu {

Task<> TabView::OnWillShow() {
  if (_topBarService) _topBarService->SetVisible(_showTopBar);
  return quenby::FunctorUtils::ExecuteActions(_onWillShowActions, {Object()});
}

Task<> TabView::OnWillHide() {
  // Brings the bar back even where `_showTopBar` had hidden it.
  if (_topBarService) _topBarService->SetVisible(true);
  return quenby::FunctorUtils::ExecuteActions(_onWillHideActions, {Object()});
}

void TabView::Describe(Fields& f) {
  f("TopBarService", _topBarService)("ShowTopBar", _showTopBar);
  f("OnWillShowActions", _onWillShowActions)("OnWillHideActions", _onWillHideActions);
}

}  // namespace tessary::menu
