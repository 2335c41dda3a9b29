/*
 * Swaps the tab on view for another. The controller looks up the tab's config, the model records
 * the index and raises ActiveViewChanged, and the view finds the tab by its object's name and
 * slides both. The start tab doesn't take this path: the controller writes its index straight into
 * the model, and Setup shows it without an event.
 */
#include "menu/tabs/content_controller.h"

#include "platform/core/log/log.h"

namespace tessary::menu {
namespace {

constexpr Seconds kSlideTime = 0.4s;

void PlaceAt(const TabView& tab, float x) {
  RectTransform& rect = tab.GetTransform();
  rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

}  // namespace

void ContentModel::SetActiveView(int index, const MenuButtonConfig& tab) {
  const int previous = std::exchange(ActiveView, index);
  // Going from tab 1 to tab 3 moves the pages left, and going back moves them right. An equal
  // index gives Right, but the view returns early for the tab it already shows.
  ActiveViewChanged.Raise(index, tab,
                          previous >= index ? SlideDirection::Right : SlideDirection::Left);
}

void ContentModel::SetActiveViewWithoutAnimation(int index, const MenuButtonConfig& tab) {
  ActiveView = index;
  ActiveViewChanged.Raise(index, tab, SlideDirection::Instant);
}

void ContentView::Setup(const ContentModel& model, std::string_view startView, Ease ease) {
  _ease = ease;
  // Dropping an earlier subscription first keeps a second Setup from handling each change twice.
  model.ActiveViewChanged.Unsubscribe(*this);
  model.ActiveViewChanged.Subscribe(
      *this, [this](int, const MenuButtonConfig& tab, SlideDirection direction) {
        SlideTo(tab.View, direction);
      });

  TabView* start = FindSubView(startView);
  if (!start) return Log::Error("Could not find start view among subviews");
  for (const Handle<TabView>& tab : _subViews) tab->Object().SetActive(tab.Get() == start);
  start->OnWillShow().Forget();
  _activeView = start;
}

TabView* ContentView::FindSubView(std::string_view name) const {
  const auto found = std::ranges::find_if(
      _subViews, [&](const Handle<TabView>& tab) { return tab->Object().Name() == name; });
  return found == _subViews.end() ? nullptr : found->Get();
}

void ContentView::SlideTo(std::string_view view, SlideDirection direction) {
  const Handle<TabView> next = FindSubView(view);
  if (!next) return Log::Error("View could not be found in subviews");
  // Has to come before _activeView is read, since the end of a slide is what updates it and
  // switches the old tab off.
  _slide.Complete();
  const Handle<TabView> previous = _activeView;
  if (next.Get() == previous.Get()) return;

  const float width = previous->GetTransform().Size().x;
  // For a width of 1000 and Left, the old tab leaves to -1000 while the next starts at 1000 and
  // moves to 0.
  const float exit = direction == SlideDirection::Left ? -width : width;
  PlaceAt(*next, -exit);
  next->Object().SetActive(true);
  // In this order the tab that arrives has the last word on the top bar.
  previous->OnWillHide().Forget();
  next->OnWillShow().Forget();

  _slide = Sequence(*this)
               .Append(Tween::AnchoredMove(previous, Axis::X, exit, kSlideTime).With(_ease))
               .Join(Tween::AnchoredMove(next, Axis::X, 0, kSlideTime).With(_ease))
               .Call([this, previous, next] {
                 previous->Object().SetActive(false);
                 _activeView = next;
               });
  // An instant change is a slide finished at once, so it ends through the same call as an animated
  // one.
  if (direction == SlideDirection::Instant) _slide.Complete();
}

ContentController::ContentController(ContentModel& model, ContentView& view,
                                     const MainMenuConfig& config)
    : _model(model), _config(config) {
  _model.ActiveView = config.DefaultTabIndex;
  view.Setup(model, Tab(config.DefaultTabIndex).View, config.AnimationEase);
}

}  // namespace tessary::menu
