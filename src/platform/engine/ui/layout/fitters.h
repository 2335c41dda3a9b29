// Components that size their own object: to its content, to a shape, or to the safe part of the
// screen.
#pragma once

#include "platform/core/data/enum_names.h"
#include "platform/engine/ui/layout/layout.h"

namespace tessary {

enum class FitAxes { Width, Height, Both };
TESSARY_ENUM(FitAxes, Width, Height, Both)

// Makes the object as large as the group on it needs, or else as its text or picture would like;
// a LayoutElement on the object that says otherwise has the last word.
class ContentFitter final : public LayoutController {
 public:
  bool Fits(Orientation axis) const;
  float FittedSize(Orientation axis) const;
  // What the content asks for, whatever a LayoutElement says.
  float ContentSize(Orientation axis) const;

  void Describe(Fields& f) override;

 private:
  void Arrange(Orientation axis) override;

  FitAxes _fit = FitAxes::Height;
  Vec2 _minSize{0};
  Vec2 _maxSize{0};  // 0 is no limit.
};

enum class AspectMode { FitInParent, CoverParent, HeightFollowsWidth, WidthFollowsHeight };
TESSARY_ENUM(AspectMode, FitInParent, CoverParent, HeightFollowsWidth, WidthFollowsHeight)

// Keeps the object's width at a ratio to its height.
class AspectFitter final : public LayoutController {
 public:
  void SetRatio(float ratio);

  void Describe(Fields& f) override;

 private:
  void Arrange(Orientation axis) override;

  AspectMode _mode = AspectMode::FitInParent;
  float _ratio = 1;
};

// For a child of something that fills the screen: keeps clear of notches and system bars.
class SafeArea final : public LayoutController {
 private:
  void Arrange(Orientation axis) override;
};

// For a backdrop within something as wide as its canvas: reaches on over the window's sides where
// the canvas stands in a column, so that the scene fills the whole window. With ToWindowFoot it
// also reaches down to the window's foot from a parent that stands higher, as one that leaves
// room below it does.
class FillWindowSides final : public LayoutController {
 public:
  void Describe(Fields& f) override;

 private:
  void Awake() override;
  void Arrange(Orientation axis) override;

  bool _toWindowFoot = false;
};

}  // namespace tessary
