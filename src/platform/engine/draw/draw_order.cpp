/*
 * Walks the scenes from their roots down and lists the graphics with what they inherit from
 * canvases, groups and masks, then sorts them and deals them out to cameras. Visit hands its
 * context down by value, so that what an object adds reaches its children but not its siblings.
 * Collecting must be over before Sort, and Sort before AddPass, because a pass copies its items in
 * the order in which it finds them.
 */
#include "platform/engine/draw/draw_order.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <typeinfo>
#include <unordered_map>

#include "platform/engine/draw/canvas.h"
#include "platform/engine/draw/canvas_group.h"
#include "platform/engine/draw/graphic.h"
#include "platform/engine/draw/rect_mask.h"
#include "platform/engine/scene/world.h"

namespace tessary {
namespace {

// What an object inherits from those above it.
struct Context {
  DrawOrder::Item Item{nullptr, nullptr, DrawOrder::kNone, DrawOrder::kNone};
  CanvasMode Mode = CanvasMode::World;
  const Camera* View = nullptr;
  int Order = 0;
  float Z = 0;
  std::size_t Sequence = 0;
};

// What a component is to the drawing. A visit meets every component of the world, and searching a
// type's bases for each of them cost more than all the rest, so each type is looked at once.
enum class Role : std::uint8_t { Other, Shown, Canvas, Group, Mask, Camera };

Role RoleOf(const Component& component) {
  static std::unordered_map<const std::type_info*, Role> roles;
  // Keyed by the object's actual type, so a class derived from Graphic gets an entry of its own.
  // The role found here is what makes the static casts in Visit and Note valid.
  const auto [entry, isNew] = roles.try_emplace(&typeid(component), Role::Other);
  if (isNew) {
    entry->second = dynamic_cast<const Graphic*>(&component)       ? Role::Shown
                    : dynamic_cast<const Canvas*>(&component)      ? Role::Canvas
                    : dynamic_cast<const CanvasGroup*>(&component) ? Role::Group
                    : dynamic_cast<const RectMask*>(&component)    ? Role::Mask
                    : dynamic_cast<const Camera*>(&component)      ? Role::Camera
                                                                   : Role::Other;
  }
  return entry->second;
}

class Collector {
 public:
  explicit Collector(DrawOrder& order) : _order(order) {}

  void Visit(const SceneObject& object, Context context) {
    if (!object.IsActiveInHierarchy()) return;
    // Marks where this object's own graphics begin, so that they can be completed or dropped once
    // its other components have been looked at.
    const std::size_t firstOwn = _found.size();
    bool isHidden = false;
    for (Component* component : object.Components() | std::views::drop(1)) {
      const Role role = RoleOf(*component);
      if (role == Role::Shown) {
        auto* graphic = static_cast<Graphic*>(component);
        // Only a placeholder for now: a canvas, group or mask further down the component list must
        // still count for this graphic.
        if (graphic->IsActiveAndEnabled()) _found.emplace_back().Item.Shown = graphic;
      } else if (role == Role::Canvas) {
        auto& canvas = static_cast<Canvas&>(*component);
        isHidden = !canvas.IsEnabled();
        Enter(canvas, context);
      } else if (role != Role::Other && component->IsEnabled()) {
        Note(*component, role, context);
      }
    }
    // A disabled canvas takes this object's graphics and the whole branch below it out of the
    // drawing, since the children are not visited either.
    if (isHidden) return _found.resize(firstOwn);

    for (Context& own : _found | std::views::drop(firstOwn)) {
      context.Item.Shown = own.Item.Shown;
      own = context;
      // On a canvas the order and depth come from the canvas, so the graphic's own sorting order
      // counts only off one.
      if (own.Item.OnCanvas) continue;
      own.Order = own.Item.Shown->SortingOrder();
      own.Z = object.GetTransform().Position().z;
    }
    // The children come after the object's own graphics, which puts a parent behind its children
    // when order and depth are equal.
    for (const SceneObject& child : object.EachChild()) Visit(child, context);
  }

  void Sort() {
    for (std::size_t i = 0; i < _found.size(); ++i) _found[i].Sequence = i;
    // Depth is negated so that far things come first: with equal orders, Z 5 gives -5 and is drawn
    // before Z 2, which gives -2. The sequence settles ties, as the sort itself is not stable.
    const auto key = [](const Context& c) { return std::tuple(c.Order, -c.Z, c.Sequence); };
    if (!std::ranges::is_sorted(_found, {}, key)) std::ranges::sort(_found, {}, key);
  }

  void AddPass(Camera* camera) {
    DrawOrder::Pass& pass = _order.Passes.emplace_back(camera);
    for (const Context& found : _found) {
      // Things of the world can appear in the pass of each camera that shows them; a canvas of
      // another mode appears only in the pass of its own View. The pass without a camera therefore
      // takes the canvases whose View is null.
      const bool isShown = found.Mode == CanvasMode::World
                               ? camera && camera->Shows(found.Item.Shown->Object())
                               : found.View == camera;
      if (isShown) pass.Items.push_back(found.Item);
    }
  }

 private:
  static void Enter(Canvas& canvas, Context& context) {
    // Has to be read before the next line replaces the canvas above. Mode, View and Z come from
    // the outermost canvas alone, and nested ones inherit them.
    const bool isRoot = !context.Item.OnCanvas;
    context.Item.OnCanvas = &canvas;
    if (isRoot) {
      context.Mode = canvas.Mode();
      context.View = canvas.WorldCamera();
      const bool isInWorld = context.Mode == CanvasMode::World;
      // Negated in the sort key, the lowest float becomes the highest, so such a canvas lies in
      // front of the world's things of the same order.
      context.Z =
          isInWorld ? canvas.GetTransform().Position().z : std::numeric_limits<float>::lowest();
    }
    if (isRoot || canvas.OverridesSorting()) context.Order = canvas.SortingOrder();
    // A canvas with its own sorting leaves the masks above it but stays in their groups, so fading
    // a parent still reaches it.
    if (canvas.OverridesSorting()) context.Item.Mask = DrawOrder::kNone;
  }

  void Note(Component& component, Role role, Context& context) {
    if (role == Role::Group) {
      // The link stores the group above before this one takes its place. The first group gets
      // index 0 and parent kNone; one nested in it gets index 1 and parent 0.
      _order.Groups.push_back({static_cast<CanvasGroup*>(&component), context.Item.Group});
      context.Item.Group = static_cast<int>(_order.Groups.size()) - 1;
    } else if (role == Role::Mask) {
      _order.Masks.push_back({static_cast<RectMask*>(&component), context.Item.Mask});
      context.Item.Mask = static_cast<int>(_order.Masks.size()) - 1;
    } else if (role == Role::Camera) {
      auto* camera = static_cast<Camera*>(&component);
      // Keeps the cameras in rising depth; one of equal depth goes after those already there.
      _order.Cameras.insert(
          std::ranges::upper_bound(_order.Cameras, camera->Depth(), {}, &Camera::Depth), camera);
    }
  }

  DrawOrder& _order;
  std::vector<Context> _found;
};

}  // namespace

DrawOrder DrawOrder::OfWorld(Camera* only) {
  DrawOrder order;
  Collector collector(order);
  for (const Scene* scene : World::Current().Scenes()) {
    for (const SceneObject& root : scene->EachRoot()) collector.Visit(root, {});
  }
  collector.Sort();
  // Replaces the cameras that the walk found; their passes are not made, nor is the one without a
  // camera.
  if (only) order.Cameras = {only};
  for (Camera* camera : order.Cameras) collector.AddPass(camera);
  if (!only) collector.AddPass(nullptr);
  return order;
}

}  // namespace tessary
