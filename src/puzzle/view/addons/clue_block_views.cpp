/*
 * Keeps one view for each blocked cell in step with the add-on's model. UpdateView compares the
 * container's own list with the model's blocked and pending cells, breaks the views whose cells
 * were freed, and cracks or settles the others. A block stores no flag for being cracked; it reads
 * that from its animator's state.
 */
#include "puzzle/view/addons/clue_block_views.h"

#include "platform/engine/animation/tween.h"
#include "platform/engine/ui/events/box_collider.h"

namespace tessary::puzzle {

void BoardAddonViewClueBlock::Break() {
  // The block stays in the scene until its animation is over, so the collider goes off first and
  // the falling pieces can't be tapped.
  RequireComponent<BoxCollider>().SetEnabled(false);
  _animator->Play("break");
  PlayAudio(_breakAudioData);
  Tween::DelayedCall(this, _breakAnimationLength, [this] { Object().Destroy(); });
}

void BoardAddonViewClueBlock::SetBreakPending(bool pending) {
  if (pending) {
    PlayAudio(_touchAudioData);
    _animator->Play("crack");
  } else if (IsCracked()) {
    _animator->Play("uncrack");
  }
}

void BoardAddonViewClueBlock::OnTouchDown(bool isTouched) {
  // Playing "touch" on a cracked block would take the animator out of the state that IsCracked
  // reads.
  if (isTouched && !IsCracked()) {
    PlayAudio(_touchAudioData);
    _animator->Play("touch");
  }
  BoardAddonView::OnTouchDown(isTouched);
}

void BoardAddonViewClueBlock::Describe(Fields& f) {
  BoardAddonView::Describe(f);
  f("BreakAudioData", _breakAudioData)("BreakAnimationLength", _breakAnimationLength);
}

void BoardAddonContainerViewClueBlock::InternalInit(BoardAddonBehaviour& addon) {
  // Casting to a reference throws std::bad_cast if the add-on is of another kind.
  _behaviourClueBlock = &dynamic_cast<BoardAddonBehaviourClueBlock&>(addon);
  for (const Cell cell : _behaviourClueBlock->BlockedCoordinates()) {
    _blockers.push_back({AddBlocker(cell).RequireComponent<BoardAddonViewClueBlock>(), cell});
  }
}

void BoardAddonContainerViewClueBlock::UpdateView() {
  const auto& blocked = _behaviourClueBlock->BlockedCoordinates();
  const auto isFreed = [&](const ClueBlocker& blocker) {
    return !Contains(blocked, blocker.Coordinate);
  };
  // Every freed block breaks first; only then do the ones left crack or settle again.
  for (const ClueBlocker& blocker : _blockers) {
    if (isFreed(blocker)) blocker.View->Break();
  }
  // Broken views leave the list at once, so a later update can't break them again while they wait
  // to be destroyed.
  std::erase_if(_blockers, isFreed);
  const auto& pending = _behaviourClueBlock->UnblockPendingCoordinates();
  for (const Cell cell : blocked) {
    const auto blocker = std::ranges::find(_blockers, cell, &ClueBlocker::Coordinate);
    if (blocker != _blockers.end()) blocker->View->SetBreakPending(Contains(pending, cell));
  }
}

}  // namespace tessary::puzzle
