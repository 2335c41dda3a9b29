// The points of a turn on their way to a player's score. Each view serves once: its maker places
// it, awaits its flight, destroys it and adds the points.
#pragma once

#include <memory>

#include "platform/engine/animation/clip_player.h"
#include "platform/engine/draw/particles.h"
#include "puzzle/view/common/placers.h"
#include "puzzle/view/sub_views/board_animations_settings.h"
#include "puzzle/view/sub_views/clear_text_animator.h"

namespace tessary::puzzle {

// The points of one cell.
class ScoreNumberView final : public Component {
 public:
  void Setup(int score);
  Task<> AnimateToTarget(Vec3 worldPosition, Seconds duration, Ease ease);
  void Describe(Fields& f) override { f("Score", _score); }

 private:
  Handle<Text> _score;
};

// The glow that they leave on their cell.
class ScoreEffectView final : public Component {
 public:
  void Describe(Fields& f) override { f("SpriteRenderer", _spriteRenderer); }

 private:
  void Start() override { Tween::Fade(_spriteRenderer, 0, 0.5s).After(0.5s); }

  Handle<Graphic> _spriteRenderer;
};

// The bonus for placing every tile of a turn correctly.
class StreakClearedScoreView final : public Component {
 public:
  void Setup(int score);
  // The player's own is celebrated first.
  Task<> AnimateLocalStreakToTarget(Vec3 worldPosition, bool isLocalPlayer);
  void Describe(Fields& f) override;

 private:
  Task<> Celebrate(Vec2 target);
  Task<> Announce(Vec2 target);
  Seconds Paced(Seconds time) const { return time * _boardAnimationsSettings->DurationMultiplier; }

  Handle<Text> _score;
  Handle<ClipPlayer> _animation;
  Handle<SceneObject> _swipe;
  Handle<ClearTextAnimator> _clearTextAnimator;
  Handle<SetLossyScale> _face;
  std::shared_ptr<BoardAnimationsSettings> _boardAnimationsSettings;
};

// A streak's reward that finds no room on the rack: a tile that bursts into points.
class BoardTileStreakScoreView final : public Component {
 public:
  void Setup(int score);
  Task<> AnimateToTarget(Vec3 worldPosition, Seconds duration);
  void Describe(Fields& f) override;

 private:
  Handle<SceneObject> _body;
  Handle<Text> _preScore;
  Handle<Text> _postScore;
  Handle<Particles> _burst;
};

}  // namespace tessary::puzzle
