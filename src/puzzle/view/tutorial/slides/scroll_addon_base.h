// The add-ons that make a slide show of a sideways scroll view whose pages are equally wide.
#pragma once

#include <vector>

#include "platform/engine/animation/clip_player.h"
#include "platform/engine/terms/terms.h"
#include "platform/engine/ui/scroll/scroll_view.h"

namespace tessary::puzzle {

// Every page carries exactly one.
class ScrollSlideConfig final : public Component {
 public:
  void Describe(Fields& f) override { f("Title", Title)("Animation", Animation); }

  Term Title;
  // May be empty.
  Handle<ClipPlayer> Animation;
};

class ScrollAddonBase : public Component {
 public:
  int SlideCount() const { return static_cast<int>(_slideConfigs.size()); }

  void Describe(Fields& f) override { f("ScrollRect", _scrollRect); }
  void Validate() override;

 protected:
  void Awake() override;
  void Start() override { OnSlideChanged(0); }
  void Update() override;

  virtual void OnDragStateChanged(bool /*dragging*/) {}
  virtual void OnSlideChanged(int /*index*/) {}

  ScrollView& Scroll() const { return *_scrollRect; }
  ScrollSlideConfig& Slide(int index) const;
  float PageWidth() const { return Slide(0).GetTransform().Size().x; }
  int NearestPage() const;

 private:
  Handle<ScrollView> _scrollRect;
  std::vector<Handle<ScrollSlideConfig>> _slideConfigs;
  bool _isDragging = false;
  int _currentIndex = 0;
};

}  // namespace tessary::puzzle
