// The frogs that sit on answer cells: they hop in from beside the board, on after every turn, and
// off again at the end, when they go. Beside the board they are drawn only inside the interface's
// column: where a wide window shows more of the world, a frog fades as it nears the column's side.
#pragma once

#include <vector>

#include "platform/engine/animation/tween.h"
#include "puzzle/model/addons/letter_block.h"
#include "puzzle/view/addons/board_addon_view.h"
#include "puzzle/view/common/layer_mask.h"

namespace tessary::puzzle {

// Along the rows and columns, or straight there.
enum class AnimationType { DoubleLongJump, SingleLongJump };
TESSARY_ENUM(AnimationType, DoubleLongJump, SingleLongJump)

// The cells landed on: none, the target, or either corner of the L and then the target.
CellList GetDoubleJumpPath(Cell start, Cell target);

class BoardAddonViewLetterBlock final : public BoardAddonView {
 public:
  // A jump under way stops where it is, and the new one starts from there.
  void AnimateToPosition(Cell target);
  // The cell that it is on or heading for.
  Cell Coordinate() const { return _coordinate; }
  // Gone once it has landed where it is heading, or at once if it stands.
  void LeaveOnLanding();

  void OnTouchDown(bool isTouched) override;
  void OnCouldNotDrop() override { OnTouch(); }
  void Describe(Fields& f) override;

 private:
  void LateUpdate() override;
  void OnTouch();
  void AppendJump(Sequence& jumps, Cell from, Cell to);
  void Landed();

  // The figure, which turns and swells.
  Handle<SceneObject> _blockerTransform;
  AnimationType _animationType = AnimationType::DoubleLongJump;
  Seconds _beforeJumpDelay = 0.1s;
  Seconds _afterJumpDelay = 0.1s;
  Seconds _tileLongAnimMinDuration = 0.1s;
  Seconds _tileLongAnimRandomDuration = 0.1s;
  // These three are for each cell of the distance.
  Seconds _tileLongAnimDuration = 0.125s;
  float _tileLongAnimEaseOvershoot = 0.1f;
  float _tileLongAnimJumpScaleFactor = 0.3f;
  Ease _tileLongAnimEase = Ease::OutCubic;
  device::Sound _moveAudioData;
  LayerMask _layerMoving;
  LayerMask _layerStatic;

  Cell _coordinate{};
  Tween _jumps;
  bool _leaving = false;
};

class BoardAddonContainerViewLetterBlocks final : public BoardAddonContainerView {
 private:
  void InternalInit(BoardAddonBehaviour& addon) override;
  void UpdateView() override;
  void CouldNotDrop(Cell cell) override;

  const BoardAddonBehaviourLetterBlock* _behaviourLetterBlock = nullptr;
  // In the order of the add-on's coordinates.
  std::vector<Handle<BoardAddonViewLetterBlock>> _blockers;
};

}  // namespace tessary::puzzle
