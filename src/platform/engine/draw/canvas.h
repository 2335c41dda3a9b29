// The root of an interface. It sizes its object to the screen's canvas area, in design units, and
// draws what is below it in the order of the hierarchy.
#pragma once

#include <optional>

#include "platform/core/data/enum_names.h"
#include "platform/engine/draw/camera.h"

namespace tessary {

// Overlay: over every camera; world units are screen pixels.
// Camera: fills its camera's view and is sorted among what that shows (an overlay without one).
// World: stays where it is put, and only makes what is below it sort as one.
enum class CanvasMode { Overlay, Camera, World };
TESSARY_ENUM(CanvasMode, Overlay, Camera, World)

class Canvas final : public Component {
 public:
  // The outermost canvas at or above the object.
  static Canvas* RootOf(const SceneObject& object);
  bool IsRoot() const { return RootOf(Object()) == this; }

  // A canvas within another follows the root's mode, camera and scale.
  CanvasMode Mode() const;
  void SetMode(CanvasMode mode);
  Camera* WorldCamera() const;
  void SetWorldCamera(Camera* camera);

  // Screen pixels for each design unit. The whole reference resolution always fits, unless a match
  // from 0 (its width) to 1 (its height) is set.
  float ScaleFactor() const;
  Vec2 ReferenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(Vec2 resolution);
  void SetMatch(std::optional<float> match);

  // Higher is drawn later. Within another canvas it counts only when it overrides the sorting,
  // which also frees it from the masks above.
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order);
  bool OverridesSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool overrides);

  // Whether its graphics catch the pointer; unless authored, all but those of a world canvas do.
  bool Raycasts() const { return _raycasts.value_or(Mode() != CanvasMode::World); }

  void Describe(Fields& f) override;
  void OnFieldsChanged() override;

 private:
  void Awake() override;
  void OnEnable() override { Fit(); }
  void OnParentChanged() override { Fit(); }
  void LateUpdate() override { Fit(); }
  void Fit();

  CanvasMode _mode = CanvasMode::Overlay;
  Handle<Camera> _camera;
  Vec2 _referenceResolution{1080, 2160};
  std::optional<float> _match;
  int _sortingOrder = 0;
  bool _overrideSorting = false;
  std::optional<bool> _raycasts;
};

}  // namespace tessary
