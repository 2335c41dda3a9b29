// Ice over clue cells. It cracks while a tile lies beside it, and breaks when that tile was right.
#pragma once

#include <vector>

#include "puzzle/model/addons/clue_block.h"
#include "puzzle/view/addons/board_addon_view.h"

namespace tessary::puzzle {

class BoardAddonViewClueBlock final : public BoardAddonView {
 public:
  // Destroys the block when the pieces have fallen.
  void Break();
  void SetBreakPending(bool pending);
  void OnTouchDown(bool isTouched) override;
  void Describe(Fields& f) override;

 private:
  bool IsCracked() const { return _animator->CurrentState() == "crack"; }

  device::Sound _breakAudioData;
  Seconds _breakAnimationLength = 1s;
};

class BoardAddonContainerViewClueBlock final : public BoardAddonContainerView {
 private:
  struct ClueBlocker {
    Handle<BoardAddonViewClueBlock> View;
    Cell Coordinate;
  };

  void InternalInit(BoardAddonBehaviour& addon) override;
  void UpdateView() override;

  const BoardAddonBehaviourClueBlock* _behaviourClueBlock = nullptr;
  std::vector<ClueBlocker> _blockers;
};

}  // namespace tessary::puzzle
