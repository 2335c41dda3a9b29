// How one renovation task shows up: clips that prepare and then play its parts, glitter after
// them, and quiet clips once it stands. The location's end animation replays them all in turn.
#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "app/shell/records/destination_config.h"
#include "device/audio/audio_center_controller.h"
#include "platform/core/async/cancellation.h"
#include "platform/engine/animation/clip_player.h"
#include "platform/engine/draw/particles.h"

namespace tessary::menu {

struct TaskAnimation {
  Handle<ClipPlayer> AnimationComponent;
  float DelayFromStart = 0;  // Seconds.
  std::shared_ptr<AnimationClip> Animation;
  // Played at once, to set the pose that the main clip starts from.
  std::shared_ptr<AnimationClip> PreparationClip;

  void Describe(Fields& f);
};

class TaskParticleEffect final : public Component {
 public:
  void Play() {
    if (_uiParticle) _uiParticle->Play();
  }
  float GetParticleLifetime() const { return _particleLifetime; }

  void Describe(Fields& f) override {
    f("ParticleLifetime", _particleLifetime)("UIParticle", _uiParticle);
  }

 private:
  float _particleLifetime = 1;
  Handle<Particles> _uiParticle;
};

class TaskAnimator final : public Component {
 public:
  // Ends early, without calling back, when the animator is stopped or its object ends.
  Task<> StartAllAnimations(std::function<void()> callback, bool playParticles);
  // The end animation's part: after this animator's delay, the clips without the glitter.
  void StartWithEndAnimationDelay();
  Task<> StartIdleAnimation();
  void StopAllAnimations();
  void PlayParticleEffect(bool playSound);
  void TestAnimations();

  float GetStartDelay() const;
  float GetLongestAnimationTime() const;
  float GetParticleDuration() const;
  float GetEndDelay() const { return _endAnimationDelay; }
  int GetShortestDelayIndex() const { return _shortestAnimationDelayIndex; }

  void Describe(Fields& f) override;

  Event<> PlayGlitterAudio;
  Event<> PlayTaskAudio;

 private:
  // On first use, as an animator that starts hidden is never woken before it plays.
  void FindShortestDelay();
  Task<> PlayAnimationWithDelay(TaskAnimation animation, bool playSound);
  Task<> DelayedStart(CancellationToken token);

  float _endAnimationDelay = 0;
  std::vector<TaskAnimation> _animations;
  std::vector<Handle<TaskParticleEffect>> _particleEffects;
  float _timeBetweenAnimationAndParticles = 0.3f;
  float _extraDelayAtEnd = 0;
  std::vector<TaskAnimation> _idleAnimations;
  std::optional<CancellationSource> _animationCts;
  std::optional<CancellationSource> _startTaskCts;
  bool _cancelRequested = false;
  int _shortestAnimationDelayIndex = 0;
};

// One task's visual in a location view, found by the task's id.
class TaskVisual final : public Component {
 public:
  void Init(const TasksConfig& config, bool complete, device::AudioCenterController* audio,
            bool allComplete);
  // Plays the completion, then the idle clips, then calls back.
  void CompleteTask(std::function<void()> callback);
  void ShowWithAnimation(std::function<void()> callback);
  void ShowWithoutAnimation();
  void Hide();
  void StartIdleAnimation();
  void AnimateWithStartDelay();
  void PlayParticleEffect(bool playSound);
  void StopAllAnimations();
  void TestAllAnimations();

  const std::string& GetId() const { return _id; }
  bool HasBeenInitialized() const { return _config.has_value(); }
  float GetAnimationTime() const;
  float GetAnimationTimeWithStartDelay() const;
  float GetShortestStartDelay() const;
  float GetParticleDuration() const;

  void Describe(Fields& f) override;

 private:
  void Awake() override;
  void Animate(std::function<void()> callback);
  std::vector<TaskAnimator*> Animators() const;
  void Play(const device::Sound& sound) const;

  std::string _id;
  Handle<TaskAnimator> _taskAnimator;
  std::vector<Handle<TaskAnimator>> _subTaskAnimators;
  device::Sound _taskAudio;
  device::Sound _glitterAudio;
  std::optional<TasksConfig> _config;
  bool _complete = false;
  Handle<device::AudioCenterController> _audioCenterController;
  bool _connected = false;
};

}  // namespace tessary::menu
