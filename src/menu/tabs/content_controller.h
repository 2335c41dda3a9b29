// The area above the bottom menu, in which one tab slides out as the next slides in.
#pragma once

#include "menu/tabs/main_menu_config.h"
#include "menu/tabs/tab_view.h"
#include "platform/core/events/event.h"
#include "platform/engine/animation/tween.h"

namespace tessary::menu {

// The way the pages move.
enum class SlideDirection { Left, Right, Instant };

// Raises its event even when the index stays the same; it is up to callers and listeners to ignore
// a repeat.
class ContentModel {
 public:
  void SetActiveView(int index, const MenuButtonConfig& tab);
  void SetActiveViewWithoutAnimation(int index, const MenuButtonConfig& tab);

  int ActiveView = 0;
  Event<int, const MenuButtonConfig&, SlideDirection> ActiveViewChanged;
};

// Holds all the tabs and keeps them inactive except the one on view and, during a slide, the one
// arriving. Setup has to run before the first slide, which needs an active tab to move out.
class ContentView final : public Component {
 public:
  void Setup(const ContentModel& model, std::string_view startView, Ease ease);
  void Describe(Fields& f) override { f("SubViews", _subViews); }

 private:
  TabView* FindSubView(std::string_view name) const;
  void SlideTo(std::string_view view, SlideDirection direction);

  std::vector<Handle<TabView>> _subViews;
  // Changes only in Setup and at the end of a slide, so during one it is still the tab that
  // leaves.
  Handle<TabView> _activeView;
  Tween _slide;
  Ease _ease = Ease::OutCubic;
};

class ContentController {
 public:
  ContentController(ContentModel& model, ContentView& view, const MainMenuConfig& config);

  // An index without a button throws in Tab, before the model has changed.
  void ChangeActiveView(int index) { _model.SetActiveView(index, Tab(index)); }
  void ChangeActiveViewWithoutAnimation(int index) {
    _model.SetActiveViewWithoutAnimation(index, Tab(index));
  }

 private:
  const MenuButtonConfig& Tab(int index) const {
    return _config.MenuButtons.at(static_cast<std::size_t>(index));
  }

  ContentModel& _model;
  const MainMenuConfig& _config;
};

}  // namespace tessary::menu
