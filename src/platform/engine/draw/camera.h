// Looks straight at the plane from its object's place, and shows the objects of some layers.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/math/affine.h"
#include "platform/engine/math/color.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary {

class Camera final : public Component {
 public:
  // The enabled camera that draws first, if there is any; and the first that shows this object.
  static Camera* Main();
  static Camera* Showing(const SceneObject& object);

  // Half the height of the view, in world units.
  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size);
  Vec2 ViewSize() const;

  // Cameras draw in ascending depth.
  int Depth() const { return _depth; }
  void SetDepth(int depth);

  // One bit for each layer.
  std::uint32_t CullingMask() const { return _cullingMask; }
  void SetCullingMask(std::uint32_t mask);
  bool Shows(const SceneObject& object) const { return (_cullingMask >> object.Layer() & 1) != 0; }

  // Without one it draws over the cameras before it.
  const std::optional<Color>& Background() const { return _background; }
  void SetBackground(std::optional<Color> color);

  Affine WorldToScreen() const;
  Vec2 WorldToScreenPoint(Vec2 world) const { return WorldToScreen().Point(world); }
  Vec2 ScreenToWorldPoint(Vec2 screen) const { return WorldToScreen().Inverse().Point(screen); }

  void Describe(Fields& f) override;
  void OnFieldsChanged() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Among the enabled cameras, which are kept in ascending depth.
  void TakePlace();

  float _orthographicSize = 5;
  int _depth = 0;
  std::uint32_t _cullingMask = ~0U;
  std::optional<Color> _background;
};

}  // namespace tessary
