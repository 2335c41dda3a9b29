// Keeps groups and fitters in step with their contents. A change only marks an object; the marked
// ones are laid out once, just before the frame is drawn: all widths first, then the heights, since
// the height of a text depends on its width.
#pragma once

#include <vector>

#include "platform/core/data/enum_names.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary {

enum class Orientation { Horizontal, Vertical };
TESSARY_ENUM(Orientation, Horizontal, Vertical)

// The index of the axis in a vector.
constexpr int Index(Orientation axis) { return static_cast<int>(axis); }

// A component that sizes or places its own object or that object's children.
class LayoutController : public Component {
 public:
  void OnFieldsChanged() override { MarkDirty(); }

 protected:
  virtual void Arrange(Orientation axis) = 0;

  void OnEnable() override { MarkDirty(); }
  void OnDisable() override { MarkDirty(); }
  void OnRectChanged() override { MarkDirty(); }

  void MarkDirty();
  // Leaves a size that is right to within rounding alone, so that layout comes to rest.
  static void Resize(RectTransform& rect, Orientation axis, float size);

 private:
  friend class Layout;
};

class Layout final : public Owner {
 public:
  Layout();

  static void MarkDirty(SceneObject& object);
  // Brings `object`, and whatever else is waiting, up to date at once.
  static void RebuildNow(SceneObject& object);

 private:
  static void ArrangeTree(SceneObject& object, Orientation axis);
  void Flush();

  std::vector<Handle<SceneObject>> _dirtyRoots;
};

// The T on `object` if it is switched on.
template <class T>
T* EnabledComponent(const SceneObject* object) {
  T* component = object ? object->GetComponent<T>() : nullptr;
  return component && component->IsEnabled() ? component : nullptr;
}

}  // namespace tessary
