// The sounds of a game.
#pragma once

#include <vector>

#include "device/audio/audio_data.h"

namespace tessary::puzzle {

class AudioConfig : public Asset {
 public:
  void Describe(Fields& f) override {
    f("LetterScore", LetterScore)("TurnScore", TurnScore)("TotalScore", TotalScore);
    f("WordScore", WordScore)("PickupTile", PickupTile)("DropTile", DropTile);
    f("HintButton", HintButton)("SwapButton", SwapButton)("EndTurnButton", EndTurnButton);
  }

  device::Sound LetterScore;
  device::Sound TurnScore;
  device::Sound TotalScore;
  // A rising note for each letter of a completed word.
  std::vector<device::Sound> WordScore;
  device::Sound PickupTile;
  device::Sound DropTile;
  device::Sound HintButton;
  device::Sound SwapButton;
  device::Sound EndTurnButton;
};

}  // namespace tessary::puzzle
