// The pace of the scoring and of the bot's moves.
#pragma once

#include "platform/engine/assets/asset.h"

namespace tessary::puzzle {

class BoardAnimationsSettings : public Asset {
 public:
  void Describe(Fields& f) override { f("DurationMultiplier", DurationMultiplier); }

  float DurationMultiplier = 1;
};

}  // namespace tessary::puzzle
