// The badge of a cell that multiplies its letter's score. A streak's reward is one that flies in.
#pragma once

#include <vector>

#include "platform/engine/animation/tween.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/draw/particles.h"
#include "platform/engine/text/text.h"
#include "puzzle/model/level/level_data.h"
#include "puzzle/view/common/done.h"

namespace tessary::puzzle {

class BoardTileMultiplierView final : public Component {
 public:
  void SetMultiplier(int multiplier);
  // Pulses while the rack holds the cell's letter.
  void SetHighlight(bool highlighted);
  // Flies within the board's container onto the cell, gives it the multiplier, and is destroyed.
  // Answers how long that takes.
  Seconds AnimateToTile(BoardTileLetter& cell, LevelData& level, Done onComplete);

  void Describe(Fields& f) override;
  void Validate() override;

 private:
  Handle<Text> _multiplierText;
  Handle<Image> _background;
  Handle<SceneObject> _container;
  Handle<Particles> _highlightParticleSystem;
  // The first is for x2, and the last serves all that are higher.
  std::vector<Sprite> _backgroundSprites;
  std::vector<Color> _textColors;
  float _textColorMultiplier = 1;
  Seconds _interval = 1.5s;
  float _amplitude = 0.1f;
  Seconds _duration = 1.5s;
  int _vibrato = 3;
  float _elasticity = 0.15f;

  bool _isHighlighted = false;
  Tween _highlightSequence;
};

}  // namespace tessary::puzzle
