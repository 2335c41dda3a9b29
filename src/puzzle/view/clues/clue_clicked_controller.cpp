#include "puzzle/view/clues/clue_clicked_controller.h"

#include "puzzle/view/addons/clue_block_views.h"

namespace tessary::puzzle {

ClueClickedController::ClueClickedController(Cameras& cameras, IMotorEventsProvider& motor,
                                             BoardModel& board, BoardAddons& addons)
    : _camera(cameras.Camera3D), _board(board), _addons(addons) {
  motor.OnUpdate.Subscribe(*this, [this](Seconds) {
    if (Input::Current().PointerWentDown() && !RayCastClueClick()) OnButtonDown.Raise();
  });
}

bool ClueClickedController::RayCastClueClick() {
  if (!_camera) return false;
  // The ice over a frozen clue takes touches of its own; a press on it is still one on the clue,
  // which those who listen may pass over.
  const auto hit = RaycastPastInterface(
      *_camera, Input::Current().PointerPosition(),
      [](const BoxCollider& c) { return c.GetComponent<BoardAddonViewClueBlock>() != nullptr; });
  auto* clue = hit ? hit->Collider->GetComponent<BoardTileCluesView>() : nullptr;
  if (clue) OnClickClue(*clue, hit->Point.y > hit->Collider->WorldBounds().Center().y);
  return clue != nullptr;
}

}  // namespace tessary::puzzle
