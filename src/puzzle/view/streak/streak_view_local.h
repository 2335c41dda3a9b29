// The player's streak bar: two steps that each add a tile to the deal, and a third with the
// full-streak reward.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/animation/clip_player.h"
#include "platform/engine/draw/canvas_group.h"
#include "platform/engine/draw/particles.h"
#include "puzzle/model/settings/core_game_config.h"

namespace tessary::puzzle {

class StreakBarItemView final : public Component {
 public:
  // Gives the length of the lighting.
  Seconds SetActive(bool animated, Seconds delay = {});
  void SetInactive();
  void AnimateStreakSpawn();
  void SetShown(bool shown, bool instant);
  void SetAsWildTile();
  void Describe(Fields& f) override;

 private:
  Task<> PlayAnimation(std::shared_ptr<AnimationClip> clip, Seconds delay);

  Handle<CanvasGroup> _canvasGroup;
  Handle<CanvasGroup> _litLook;
  Handle<ClipPlayer> _animation;
  Handle<Particles> _particles;
  // The reward step has both looks.
  Handle<SceneObject> _multiplierLook;
  Handle<SceneObject> _wildTileLook;
  std::shared_ptr<AnimationClip> _animIn;
  std::shared_ptr<AnimationClip> _animReset;
  std::shared_ptr<AnimationClip> _animReward;
  bool _isActive = false;
};

class StreakViewLocal final : public Component {
 public:
  void Setup(int streak, const StreakSettings& settings);
  // Lights the step of this streak, if the bar has one.
  void IncreaseStreak(int streak);
  // Lights the steps one after the other, and gives the time that takes.
  Seconds RestoreStreak(int streak);
  Task<> ResetStreak();
  void AnimateStreakSpawn(int index);
  void Show(bool instant = false) { SetShown(true, instant).Forget(); }
  void Hide(bool instant = false) { SetShown(false, instant).Forget(); }

  // Where the player's clear bonus appears.
  SceneObject& StreakScoreSpawnPosition() const { return *_streakScoreSpawnPosition; }
  void Describe(Fields& f) override;

 private:
  Task<> SetShown(bool shown, bool instant);

  std::vector<Handle<StreakBarItemView>> _items;
  Handle<SceneObject> _streakBarContent;
  Handle<SceneObject> _streakScoreSpawnPosition;
  bool _isShown = true;
};

}  // namespace tessary::puzzle
