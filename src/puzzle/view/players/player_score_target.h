// A label that collects points: those of one turn, which then fly on, or a player's running total.
#pragma once

#include <functional>

#include "platform/engine/animation/tween.h"
#include "platform/engine/text/text.h"
#include "puzzle/view/common/world_anchor.h"

namespace tessary::puzzle {

class PlayerScoreTarget final : public Component {
 public:
  void AddScore(int points);
  // Flies the points to the next target, if there is one, and gives the time until they arrive.
  Seconds AddScoreCompleted(Seconds delay, Seconds duration, std::function<void()> onCompleted);
  // Where score numbers fly to, in the board's world.
  SceneObject& GetTargetTransform() const { return _targetTransform->Node(); }

  void Describe(Fields& f) override;

 private:
  void Punch();

  Handle<Text> _text;
  Handle<WorldAnchor> _targetTransform;
  Handle<PlayerScoreTarget> _nextTarget;
  bool _showPrefix = false;
  Tween _punchTween;
  int _score = 0;
};

}  // namespace tessary::puzzle
