// The part of the puzzle's scope that serves the interface around the board.
#pragma once

namespace tessary {
class Container;
class ContainerBuilder;
class SceneObject;
}  // namespace tessary

namespace tessary::puzzle {

void RegisterHud(ContainerBuilder& builder, const SceneObject& scene);
// Makes the controllers that nothing else asks for.
void StartHud(Container& scope);

}  // namespace tessary::puzzle
