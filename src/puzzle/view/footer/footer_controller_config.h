// The two looks of the end-turn button in the alternative layout.
#pragma once

#include "platform/engine/assets/asset.h"
#include "puzzle/view/footer/button_model.h"

namespace tessary::puzzle {

class FooterControllerConfig final : public Asset {
 public:
  void Describe(Fields& f) override { f("EndTurnGreen", EndTurnGreen)("EndTurnGrey", EndTurnGrey); }

  // With tiles on the board, and without.
  VisualComponents EndTurnGreen;
  VisualComponents EndTurnGrey;
};

}  // namespace tessary::puzzle
