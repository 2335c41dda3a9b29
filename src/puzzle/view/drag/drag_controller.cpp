#include "puzzle/view/drag/drag_controller.h"

#include "foundation/logging/cdebug.h"
#include "platform/engine/input/input.h"
#include "puzzle/view/common/frame_pace.h"
#include "puzzle/view/rack/drop_targets.h"

namespace tessary::puzzle {

namespace {

// In tile sizes: up from under the finger, and toward the camera.
constexpr Vec3 kLift{0, 0.4f, -0.6f};
constexpr float kFollowPerFrame = 0.75f;
constexpr Seconds kReturnFlight = 0.15s;

}  // namespace

DragController::DragController(Cameras& cameras, DropTargets& dropTargets,
                               const AudioConfig& audioConfig, device::AudioCenterController& audio,
                               IMotorEventsProvider& motor)
    : _audioConfig(audioConfig),
      _audio(audio),
      _camera(cameras.Camera3D),
      _board(dropTargets.BoardDropTarget()),
      _rack(dropTargets.DeckDropTarget()) {
  motor.OnUpdate.Subscribe(*this, [this](Seconds) { Update(); });
}

void DragController::UnlockDrag() {
  if (_dragLockRequestCount < 1) {
    return CDebug::LogError("Unlock lock called when lock count is less than 1");
  }
  --_dragLockRequestCount;
}

void DragController::ResetLock() {
  if (std::exchange(_dragLockRequestCount, 0) > 0) {
    CDebug::LogError("Reset lock called when lock count is not 0");
  }
}

// The tile that a press begins on is the one it takes, also when the drag can only start a few
// frames later: tiles that slide on meanwhile, or a tile still flying home, change nothing.
void DragController::Update() {
  const std::span<const Touch> touches = Input::Current().Touches();
  const bool held = touches.size() == 1 && !touches[0].IsLifted();
  if (!held) {
    _pressed = {};
  } else if (touches[0].Phase == TouchPhase::Began) {
    _pressed = ItemAt(touches[0].Position);
    _pressedAt = touches[0].Position;
  }
  if (!_dragActive || _dragLockRequestCount > 0 || (_item && _isReturning)) return;
  if (touches.size() > 1) return;

  if (touches.empty() || touches[0].IsLifted()) {
    if (!touches.empty()) _pointer = touches[0].Position;
    if (_item) TryDrop();
  } else if (_item) {
    _pointer = touches[0].Position;
    Hover();
    Follow(touches[0].Position);
  } else if (const Handle<DraggableItem> pressed = std::exchange(_pressed, {})) {
    // Held where the press began, whether the tile and the finger have moved since.
    Pick(*pressed, _pressedAt);
  }
}

DraggableItem* DragController::ItemAt(Vec2 screenPoint) const {
  const auto hit = RaycastPastInterface(*_camera, screenPoint);
  return hit ? hit->Collider->GetComponent<DraggableItem>() : nullptr;
}

void DragController::Pick(DraggableItem& item, Vec2 screenPoint) {
  if (!item.Draggable) return;
  for (ItemDropTarget* target : Targets()) {
    if (!target->OwnsItem(item)) continue;
    _item = &item;
    _home = target;
    return StartDrag(screenPoint);
  }
}

void DragController::StartDrag(Vec2 screenPoint) {
  OnStartDrag.Raise();
  _audio.PlayAudio(_audioConfig.PickupTile);
  _isReturning = false;
  _lift = 0;
  _pickupAnim.Kill();
  _pickupAnim =
      Tween::Value(this, 0.0f, 1.0f, 0.2s, [this](float v) { _lift = v; }).With(Ease::OutBack);
  _grabOffset = PlanePoint(screenPoint) - Vec2{_item->GetTransform().Position()};
  _pointer = screenPoint;
  _homeCoordinate = _home->GetCoordinate(*_item);
  _home->RemoveItem(*_item, true);
  _item->Pickup();
}

Vec3 DragController::HangingPoint(Vec2 screenPoint, float lift) const {
  return Vec3{PlanePoint(screenPoint) - _grabOffset, 0} +
         kLift * lift * _item->GetTransform().WorldScale().x;
}

void DragController::Follow(Vec2 screenPoint) {
  RectTransform& tile = _item->GetTransform();
  tile.SetPosition(Lerp(tile.Position(), HangingPoint(screenPoint, _lift),
                        Clamp01(FramesElapsed() * kFollowPerFrame)));
}

// A target that the tile has left lets go of it, so the rack closes a gap that the tile opened as
// it passed.
void DragController::Hover() {
  for (ItemDropTarget* target : Targets()) {
    if (target->ItemIsInside(*_item)) {
      target->HoverItem(*_item, target->GetCoordinate(*_item));
    } else {
      target->LeaveItem(*_item);
    }
  }
}

// The tile is offered where it would hang had it caught up with the finger as it let go: after a
// quick drag it still lags behind, over a cell that the player never aimed at.
// The lifted tile hangs above the finger, so that a finger near the top of an empty cell holds it
// over the clue or the letter above. Where it hangs refuses it, it goes where the finger holds it,
// rather than back to the rack.
void DragController::TryDrop() {
  OnTryDropTile.Raise();
  RectTransform& tile = _item->GetTransform();
  const Vec3 lagging = tile.Position();
  const float z = HangingPoint(_pointer, 1).z;
  for (const float lift : {1.0f, 0.0f}) {
    tile.SetPosition(Vec3{Vec2{HangingPoint(_pointer, lift)}, z});
    if (TryDropWhereItIs()) return;
  }
  tile.SetPosition(lagging);
  ReturnHome().Forget();
}

bool DragController::TryDropWhereItIs() {
  for (ItemDropTarget* target : Targets()) {
    if (target->CanDropItem(*_item)) {
      DropInto(*target);
      return true;
    }
  }
  return false;
}

// The flight is in the home's own space, so a board that zooms meanwhile takes the tile along.
Task<> DragController::ReturnHome() {
  _isReturning = true;
  _home->SetParentAndAdjustScale(*_item);
  co_await _item->MoveLocal(Vec3{_homeCoordinate, 0}, kReturnFlight, Ease::InOutQuad);
  OnTryDropTile.Raise();
  if (_home->CanDrop(*_item)) co_return DropInto(*_home);

  // Its cell was taken meanwhile. Only a rack that has been dealt anew has no room for it either.
  if (const std::optional<int> slot = _rack->GetClosestEmptySlot(0, 0)) {
    _home = _rack;
    _homeCoordinate = {*slot, 0};
    co_await ReturnHome();
  } else {
    _item->Object().Destroy();
  }
}

void DragController::DropInto(ItemDropTarget& target) {
  for (ItemDropTarget* other : Targets()) {
    if (other != &target) other->LeaveItem(*_item);
  }
  target.DropItem(*std::exchange(_item, {}));
  _audio.PlayAudio(_audioConfig.DropTile);
}

}  // namespace tessary::puzzle
