/*
 * Moves figures between cells by building a sequence of hops for each new target. The container
 * pairs its views with the model's coordinates by index, sends them on at each update, and lets
 * them go when the model has no cells left. A view's stored coordinate is its destination from the
 * moment a move is ordered, while its transform tells where it is now. Separately, LateUpdate sets
 * its opacity from its place on the screen.
 */
#include "puzzle/view/addons/letter_block_views.h"

#include <algorithm>

#include "platform/core/math/rounding.h"
#include "platform/core/random/random.h"
#include "platform/engine/draw/canvas_group.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/draw/projection.h"
#include "platform/engine/draw/screen.h"

namespace tessary::puzzle {

namespace {

Seconds UpTo(Seconds longest) { return longest * Random::Shared().NextDouble(); }

// Opaque from half its width inside the column's sides; nothing of it shows once it crosses one.
float AlphaInsideColumn(const Rect& figure, const Rect& column) {
  // For a figure 40 wide, half is 20: lying 10 inside the nearer side gives 0.5, 20 or more gives
  // 1, and touching or crossing it gives 0. A figure without width is left opaque, which also
  // avoids dividing by zero.
  const float half = figure.Width() / 2;
  if (half <= 0) return 1;
  const float inside = std::min(figure.Min.x - column.Min.x, column.Max.x - figure.Max.x);
  return std::clamp(inside / half, 0.0f, 1.0f);
}

}  // namespace

// From (1, 1) to (4, 3) the path is (4, 1), (4, 3) or (1, 3), (4, 3), with even chances. Cells
// that share a row or column have no corner between them, so one hop does.
CellList GetDoubleJumpPath(Cell start, Cell target) {
  if (start == target) return {};
  if (start.x == target.x || start.y == target.y) return {target};
  const bool rowFirst = Random::Shared().Chance(0.5);
  return {rowFirst ? Cell{target.x, start.y} : Cell{start.x, target.y}, target};
}

void BoardAddonViewLetterBlock::AnimateToPosition(Cell target) {
  _coordinate = target;
  // The old hops have to stop before a new sequence starts to move the same transform.
  _jumps.Kill();
  const Vec2 position{GetTransform().LocalPosition()};
  // The start is where the figure stands now, not its former target. In mid-air it is rounded to
  // the nearest cell, so (2.6, 1.2) counts as (3, 1).
  Cell from{RoundToInt(position.x), RoundToInt(position.y)};
  CellList path = _animationType == AnimationType::DoubleLongJump ? GetDoubleJumpPath(from, target)
                                                                  : CellList{target};
  // Stopped in the air over the very cell, it still has to land.
  if (path.empty() && position != Vec2{target}) path = {target};

  Sequence jumps(this);
  // The exchange hands each hop the cell where the one before it ended: (1, 1) to (4, 1), then (4,
  // 1) to (4, 3).
  for (const Cell waypoint : path) AppendJump(jumps, std::exchange(from, waypoint), waypoint);
  _layerMoving.ApplyTo(Object());
  _jumps = jumps.OnComplete(*this, [this] { Landed(); });
}

void BoardAddonViewLetterBlock::LeaveOnLanding() {
  _leaving = true;
  // In the air the flag is enough, because the sequence calls Landed when it completes. A standing
  // figure has no completion to come, so Landed is called here.
  if (!_jumps.IsActive()) Landed();
}

void BoardAddonViewLetterBlock::Landed() {
  if (_leaving) return Object().Destroy();
  _layerStatic.ApplyTo(Object());
}

// Takes the figure's picture from under _blockerTransform if that is set, otherwise from anywhere
// below this object. The alpha goes on a group so that it covers the whole object, and is written
// only when it changes.
void BoardAddonViewLetterBlock::LateUpdate() {
  const Image* figure = _blockerTransform ? _blockerTransform->GetComponentInChildren<Image>()
                                          : GetComponentInChildren<Image>();
  if (!figure) return;
  const float alpha = AlphaInsideColumn(ScreenRectOf(figure->Object()), Screen::CanvasArea());
  auto& group = Object().GetOrAddComponent<CanvasGroup>();
  if (group.Alpha() != alpha) group.SetAlpha(alpha);
}

void BoardAddonViewLetterBlock::OnTouchDown(bool isTouched) {
  if (isTouched) OnTouch();
  BoardAddonView::OnTouchDown(isTouched);
}

void BoardAddonViewLetterBlock::Describe(Fields& f) {
  BoardAddonView::Describe(f);
  f("BlockerTransform", _blockerTransform)("AnimationType", _animationType);
  f("BeforeJumpDelay", _beforeJumpDelay)("AfterJumpDelay", _afterJumpDelay);
  f("TileLongAnimMinDuration", _tileLongAnimMinDuration);
  f("TileLongAnimRandomDuration", _tileLongAnimRandomDuration);
  f("TileLongAnimDuration", _tileLongAnimDuration);
  f("TileLongAnimEaseOvershoot", _tileLongAnimEaseOvershoot);
  f("TileLongAnimJumpScaleFactor", _tileLongAnimJumpScaleFactor);
  f("TileLongAnimEase", _tileLongAnimEase)("MoveAudioData", _moveAudioData);
  f("LayerMoving", _layerMoving)("LayerStatic", _layerStatic);
}

void BoardAddonViewLetterBlock::OnTouch() {
  PlayAudio(_touchAudioData);
  _animator->Play("touch");
}

void BoardAddonViewLetterBlock::AppendJump(Sequence& jumps, Cell from, Cell to) {
  const float distance = glm::distance(Vec2{GetTransform().LocalPosition()}, Vec2{to});
  // With the default settings, a distance of 3 gives 0.1 + 3 × 0.125 = 0.475 s, plus up to 0.1 s
  // at random, which keeps several figures from moving in step.
  const Seconds duration = _tileLongAnimMinDuration + distance * _tileLongAnimDuration +
                           UpTo(_tileLongAnimRandomDuration);

  jumps.Call([this] { _animator->Play("before_jump"); });
  if (to != from) {
    const Vec2 heading{to - from};
    // The angle from atan2 is 0 for a heading to the right. Taking 90 off makes up the figure's
    // resting direction: up gives 0, right -90 and left 90. A hop onto the same cell has no
    // heading and skips the turn.
    const float angle = glm::degrees(std::atan2(heading.y, heading.x)) - 90;
    jumps.Wait(UpTo(0.2s))
        .Append(Tween::Rotate(_blockerTransform, angle, 0.025s).With(Ease::OutBack));
  }
  const float swell = 1 + distance * _tileLongAnimJumpScaleFactor;
  // The move and the scaling run side by side. The figure swells for half of the duration and
  // shrinks for the other half, so it is back to its normal size as it lands.
  jumps.Wait(_beforeJumpDelay)
      .Call([this] {
        PlayAudio(_moveAudioData);
        _animator->Play("jump");
      })
      .Append(Tween::LocalMove(this, Vec2{to}, duration)
                  .With(_tileLongAnimEase, distance * _tileLongAnimEaseOvershoot))
      .Join(Sequence(this)
                .Append(Tween::Scale(_blockerTransform, swell, duration / 2))
                .Append(Tween::Scale(_blockerTransform, 1.0f, duration / 2)))
      .Call([this] { _animator->Play("after_jump"); })
      .Wait(_afterJumpDelay + 0.05s + UpTo(0.05s));
}

void BoardAddonContainerViewLetterBlocks::InternalInit(BoardAddonBehaviour& addon) {
  _behaviourLetterBlock = &dynamic_cast<BoardAddonBehaviourLetterBlock&>(addon);
  for (const Cell cell : addon.Coordinates()) {
    const Cell outside = _behaviourLetterBlock->GetRandomOffBoardPosition(cell.y);
    _blockers.emplace_back(AddBlocker(outside).RequireComponent<BoardAddonViewLetterBlock>());
  }
  // The figures were placed beside the board, each in its cell's row; this first update makes them
  // hop in.
  UpdateView();
}

void BoardAddonContainerViewLetterBlocks::UpdateView() {
  const CellList& cells = _behaviourLetterBlock->Coordinates();
  // Taken off the board: each goes once it has hopped off.
  if (cells.empty()) {
    for (const auto& blocker : _blockers) {
      if (blocker) blocker->LeaveOnLanding();
    }
    // The list can be emptied at once, since each view destroys itself on landing and needs no
    // further orders.
    _blockers.clear();
    return;
  }
  // The smaller count bounds the loop, so if the two ever differ, the surplus cells or figures are
  // passed over.
  for (int i = 0; i < std::min(Count(cells), Count(_blockers)); ++i) {
    _blockers[i]->AnimateToPosition(cells[i]);
  }
}

void BoardAddonContainerViewLetterBlocks::CouldNotDrop(Cell cell) {
  for (const auto& blocker : _blockers) {
    // This compares destinations, so a figure still in flight answers for the cell that it is
    // heading for.
    if (blocker->Coordinate() == cell) return blocker->OnCouldNotDrop();
  }
}

}  // namespace tessary::puzzle
