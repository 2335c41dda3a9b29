/*
 * Writes marked lines to the info log and paints paths name by name, with a colour of its own for
 * a component's type.
 */
#include "framework/quenby/utilities/trace.h"

#include "framework/quenby/utilities/scene_object_paths.h"
#include "platform/core/log/log.h"

namespace tessary::quenby::Trace {
namespace {

constexpr Category kQuenbyMarkerColor{"#787FFF"};
constexpr Category kObjectColor{"#46A642"};
constexpr Category kComponentColor{"#5DDE59"};

}  // namespace

void Log(std::string_view message) {
  tessary::Log::Info(kQuenbyMarkerColor("[Quenby]") + " " + std::string(message));
}

std::string Object(const SceneObject& object) {
  // Each name is painted before the join, so the slashes stay outside the markup.
  return Join(GetParentNames(object) | std::views::transform(kObjectColor), "/");
}

std::string Object(const Component& component) {
  return Object(component.Object()) + "/" + kComponentColor(component.TypeName());
}

}  // namespace tessary::quenby::Trace
