// Moves tiles with one finger: picks one up, has it follow, and drops it on the board or the rack.
// A tile that neither takes flies back to where it came from.
#pragma once

#include <array>

#include "device/audio/audio_center_controller.h"
#include "foundation/motor/motor_events_provider.h"
#include "puzzle/view/common/cameras.h"
#include "puzzle/view/drag/reorderable_horizontal_drop_target.h"
#include "puzzle/view/sub_views/audio_config.h"

namespace tessary::puzzle {

class DropTargets;

class DragController final : public Owner {
 public:
  DragController(Cameras& cameras, DropTargets& dropTargets, const AudioConfig& audioConfig,
                 device::AudioCenterController& audio, IMotorEventsProvider& motor);

  // Locks are counted. While one is held, or the input is off, a tile in hand stays where it is.
  void LockDrag() { ++_dragLockRequestCount; }
  void UnlockDrag();
  void ResetLock();
  void SetActive(bool active) { _dragActive = active; }

  // A tile is in hand or on its way home, and so in neither target.
  bool IsDragging() const { return static_cast<bool>(_item); }

  Event<> OnStartDrag;
  // Also before the second attempt, when a refused tile has come home.
  Event<> OnTryDropTile;

 private:
  // The first that fits wins.
  std::array<ItemDropTarget*, 2> Targets() const { return {&*_board, &*_rack}; }
  Vec2 PlanePoint(Vec2 screenPoint) const { return _camera->ScreenToWorldPoint(screenPoint); }

  void Update();
  DraggableItem* ItemAt(Vec2 screenPoint) const;
  void Pick(DraggableItem& item, Vec2 screenPoint);
  void StartDrag(Vec2 screenPoint);
  // Where the tile hangs when it has caught up with the finger, at this much of its lift.
  Vec3 HangingPoint(Vec2 screenPoint, float lift) const;
  void Follow(Vec2 screenPoint);
  void Hover();
  void TryDrop();
  bool TryDropWhereItIs();
  Task<> ReturnHome();
  void DropInto(ItemDropTarget& target);

  const AudioConfig& _audioConfig;
  device::AudioCenterController& _audio;
  Handle<Camera> _camera;
  Handle<ItemDropTarget> _board;
  Handle<ReorderableHorizontalDropTarget> _rack;

  bool _dragActive = true;
  int _dragLockRequestCount = 0;

  Handle<DraggableItem> _item;
  // The tile under the finger as its press began, until the drag can start or the finger lifts.
  Handle<DraggableItem> _pressed;
  Vec2 _pressedAt{0};
  Handle<ItemDropTarget> _home;
  Cell _homeCoordinate{};
  bool _isReturning = false;
  Vec2 _grabOffset{0};
  // Where the finger last held the tile.
  Vec2 _pointer{0};
  float _lift = 0;  // From 0, lying, to 1.
  Tween _pickupAnim;
};

}  // namespace tessary::puzzle
