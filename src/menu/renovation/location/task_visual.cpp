/*
 * Plays the animations, sounds and particles that bring a restored task into view. An animator
 * runs the clips of one object, each after its own delay, while a task visual drives a main
 * animator and its sub-animators together. Completing a task starts them all, and when the main
 * one is done it begins the idle clips and runs the caller's callback. In the end animation each
 * animator first waits out its own delay, and the location view sets off the particles. Stopping
 * works through a flag and cancellation tokens, which the coroutines check after their waits.
 */
#include "menu/renovation/location/task_visual.h"

#include <algorithm>

#include "platform/core/async/waits.h"

namespace tessary::menu {
namespace {

Seconds SecondsOf(float seconds) {
  // Waits are whole milliseconds; a negative length, as of an animator without clips, is none.
  return std::chrono::milliseconds(static_cast<long long>(std::max(seconds, 0.0f) * 1000));
}

}  // namespace

void TaskAnimation::Describe(Fields& f) {
  f("AnimationComponent", AnimationComponent)("DelayFromStart", DelayFromStart);
  f("Animation", Animation)("PreparationClip", PreparationClip);
}

// On a tie the earlier one wins: delays of 0.5, 0.2 and 0.2 give index 1. An empty list leaves 0,
// which is then not used to index.
void TaskAnimator::FindShortestDelay() {
  _shortestAnimationDelayIndex = 0;
  for (int i = 1; i < std::ssize(_animations); ++i) {
    if (_animations[i].DelayFromStart < _animations[_shortestAnimationDelayIndex].DelayFromStart)
      _shortestAnimationDelayIndex = i;
  }
}

Task<> TaskAnimator::StartAllAnimations(std::function<void()> callback, bool playParticles) {
  // Each run has its own source, so a new run cancels the token of the one before, including idle
  // clips waiting on it.
  if (_animationCts) _animationCts->Cancel();
  _animationCts.emplace();
  const CancellationToken token = _animationCts->Token();
  FindShortestDelay();
  for (int i = 0; i < std::ssize(_animations); ++i) {
    if (_cancelRequested || token.IsCancellationRequested()) co_return;
    Object().SetActive(true);
    TaskAnimation& animation = _animations[static_cast<std::size_t>(i)];
    if (!animation.AnimationComponent) continue;
    animation.AnimationComponent->Object().SetActive(true);
    animation.AnimationComponent->AutoPlay = false;
    // The preparation clip plays at once and fills the time until the main clip's delay is over.
    if (animation.PreparationClip)
      animation.AnimationComponent->Play(animation.PreparationClip).Forget();
    // Only the animation with the shortest delay raises the task sound, so it is heard once, as
    // the first clip starts.
    PlayAnimationWithDelay(animation, i == _shortestAnimationDelayIndex).Forget();
  }
  // With no animations the loop above never runs, so the object has to be shown here.
  if (_animations.empty()) Object().SetActive(true);
  // Clips ending at 1.2 s and 2.0 s with a gap of 0.25 s put the particles at 2.25 s. Without
  // particles the extra end delay is added here instead. With no animations the longest time is
  // hugely negative, and SecondsOf turns the sum into no wait.
  co_await Delay(SecondsOf(GetLongestAnimationTime() +
                           (playParticles ? _timeBetweenAnimationAndParticles : _extraDelayAtEnd)),
                 token);
  if (playParticles) {
    PlayParticleEffect(true);
    co_await Delay(SecondsOf(GetParticleDuration() + _extraDelayAtEnd), token);
  }
  if (callback) callback();
}

// The animation is copied so that it stays valid across the wait. This wait takes no token, so a
// stop is noticed through the flag once the delay is over.
Task<> TaskAnimator::PlayAnimationWithDelay(TaskAnimation animation, bool playSound) {
  co_await Delay(SecondsOf(animation.DelayFromStart));
  if (_cancelRequested || !animation.AnimationComponent) co_return;
  if (playSound) PlayTaskAudio.Raise();
  if (animation.Animation) animation.AnimationComponent->Play(animation.Animation).Forget();
}

void TaskAnimator::PlayParticleEffect(bool playSound) {
  // Returning before the sound keeps an animator without particles silent.
  if (_particleEffects.empty()) return;
  if (playSound) PlayGlitterAudio.Raise();
  for (const Handle<TaskParticleEffect>& effect : _particleEffects) {
    if (effect) effect->Play();
  }
}

Task<> TaskAnimator::StartIdleAnimation() {
  if (_idleAnimations.empty()) co_return;
  // A task shown as already complete has had no animated run, so there may be no source yet.
  if (!_animationCts) _animationCts.emplace();
  const CancellationToken token = _animationCts->Token();
  // After a stop the source stays cancelled, and idle clips do not start until a new run replaces
  // it.
  if (token.IsCancellationRequested()) co_return;
  for (TaskAnimation& idle : _idleAnimations) {
    // These delays add up, unlike those of the main animations, which count from a common start:
    // 1.0 and 0.5 start their clips at 1.0 s and 1.5 s.
    co_await Delay(SecondsOf(idle.DelayFromStart), token);
    if (idle.AnimationComponent && idle.Animation)
      idle.AnimationComponent->Play(idle.Animation).Forget();
  }
}

void TaskAnimator::StartWithEndAnimationDelay() {
  // A flag left by an earlier stop would make DelayedStart return without playing.
  _cancelRequested = false;
  // Cancels a start that is still waiting, so that two calls in a row do not both play.
  if (_startTaskCts) _startTaskCts->Cancel();
  _startTaskCts.emplace();
  DelayedStart(_startTaskCts->Token()).Forget();
}

Task<> TaskAnimator::DelayedStart(CancellationToken token) {
  co_await Delay(SecondsOf(_endAnimationDelay), token);
  if (_cancelRequested || token.IsCancellationRequested()) co_return;
  // Without particles, because LocationView::StartEndAnimation plays them for all tasks after the
  // longest one.
  StartAllAnimations({}, false).Forget();
}

void TaskAnimator::StopAllAnimations() {
  // The flag also reaches a delayed start that is still waiting, whose source is not cancelled
  // here.
  _cancelRequested = true;
  for (TaskAnimation& animation : _animations) {
    if (animation.AnimationComponent) animation.AnimationComponent->Stop();
  }
  if (_animationCts) _animationCts->Cancel();
}

void TaskAnimator::TestAnimations() {
  Object().SetActive(false);
  StartWithEndAnimationDelay();
}

float TaskAnimator::GetStartDelay() const {
  // With no animations this stays the largest float, which never wins when a caller takes the
  // minimum.
  float shortest = std::numeric_limits<float>::max();
  for (const TaskAnimation& animation : _animations)
    shortest = std::min(shortest, animation.DelayFromStart);
  return shortest;
}

float TaskAnimator::GetLongestAnimationTime() const {
  float longest = std::numeric_limits<float>::lowest();
  for (const TaskAnimation& animation : _animations) {
    // An animation without a clip still counts with its delay.
    const float length = animation.Animation ? animation.Animation->Length().count() : 0;
    longest = std::max(longest, animation.DelayFromStart + length);
  }
  return longest;
}

float TaskAnimator::GetParticleDuration() const {
  float longest = 0;
  for (const Handle<TaskParticleEffect>& effect : _particleEffects) {
    if (effect) longest = std::max(longest, effect->GetParticleLifetime());
  }
  return longest;
}

void TaskAnimator::Describe(Fields& f) {
  f("EndAnimationDelay", _endAnimationDelay)("Animations", _animations);
  f("ParticleEffects", _particleEffects);
  f("TimeBetweenAnimationAndParticles", _timeBetweenAnimationAndParticles);
  f("ExtraDelayAtEnd", _extraDelayAtEnd)("IdleAnimations", _idleAnimations);
}

// The animator on the task's own object, unless another is named; taken as the visual wakes, so
// that one that no task of the location names still plays in the end animation.
void TaskVisual::Awake() {
  if (!_taskAnimator) _taskAnimator = GetComponent<TaskAnimator>();
}

void TaskVisual::Init(const TasksConfig& config, bool complete,
                      device::AudioCenterController* audio, bool allComplete) {
  // A visual that starts hidden has not woken yet.
  if (!_taskAnimator) _taskAnimator = GetComponent<TaskAnimator>();
  _config = config;
  _complete = complete;
  if (audio) _audioCenterController = *audio;
  // Init runs again on each forced update; connecting once keeps the sounds from doubling. Only
  // the main animator's events are connected, so sub-animators add no sound through them.
  if (_taskAnimator && !std::exchange(_connected, true)) {
    _taskAnimator->PlayGlitterAudio.Subscribe(*this, [this] { Play(_glitterAudio); });
    _taskAnimator->PlayTaskAudio.Subscribe(*this, [this] { Play(_taskAudio); });
  }
  // In a complete location even finished tasks start hidden, as the end animation will bring them
  // in.
  if (allComplete || !complete) {
    Hide();
  } else {
    ShowWithoutAnimation();
    StartIdleAnimation();
  }
}

void TaskVisual::Play(const device::Sound& sound) const {
  if (sound && _audioCenterController) _audioCenterController->PlayAudio(sound);
}

// The main animator comes first, and empty handles are left out, so callers need no null checks.
std::vector<TaskAnimator*> TaskVisual::Animators() const {
  std::vector<TaskAnimator*> animators;
  if (_taskAnimator) animators.push_back(_taskAnimator.Get());
  for (const Handle<TaskAnimator>& sub : _subTaskAnimators) {
    if (sub) animators.push_back(sub.Get());
  }
  return animators;
}

void TaskVisual::CompleteTask(std::function<void()> callback) {
  _complete = true;
  Animate(std::move(callback));
}

void TaskVisual::ShowWithAnimation(std::function<void()> callback) { Animate(std::move(callback)); }

void TaskVisual::Animate(std::function<void()> callback) {
  Object().SetActive(true);
  for (const Handle<TaskAnimator>& sub : _subTaskAnimators) {
    // Sub-animators get no callback: the main animator alone decides when the task counts as done.
    if (sub) sub->StartAllAnimations({}, true).Forget();
  }
  // The visual may be destroyed while the clips run, so it is held by a handle; the callback runs
  // even if it has gone.
  auto done = [self = Handle(*this), callback = std::move(callback)] {
    if (self) self->StartIdleAnimation();
    if (callback) callback();
  };
  if (_taskAnimator) {
    _taskAnimator->StartAllAnimations(std::move(done), true).Forget();
  } else {
    // Nothing is left to wait for without a main animator, so the callback runs at once, even if
    // sub-animators are still playing.
    done();
  }
}

void TaskVisual::ShowWithoutAnimation() {
  Object().SetActive(true);
  // An animator can sit on another object, so each one's object is switched on as well.
  for (TaskAnimator* animator : Animators()) animator->Object().SetActive(true);
}

void TaskVisual::Hide() {
  for (TaskAnimator* animator : Animators()) animator->Object().SetActive(false);
  Object().SetActive(false);
}

void TaskVisual::StartIdleAnimation() {
  for (TaskAnimator* animator : Animators()) animator->StartIdleAnimation().Forget();
}

void TaskVisual::AnimateWithStartDelay() {
  Object().SetActive(true);
  for (TaskAnimator* animator : Animators()) animator->StartWithEndAnimationDelay();
}

void TaskVisual::PlayParticleEffect(bool playSound) {
  // The sound is played once here and the animators are told to stay silent, or the main one would
  // raise it again.
  if (playSound) Play(_glitterAudio);
  for (TaskAnimator* animator : Animators()) animator->PlayParticleEffect(false);
}

void TaskVisual::StopAllAnimations() {
  for (TaskAnimator* animator : Animators()) animator->StopAllAnimations();
}

void TaskVisual::TestAllAnimations() {
  for (TaskAnimator* animator : Animators()) animator->TestAnimations();
}

float TaskVisual::GetAnimationTime() const {
  // Without animators the result is hugely negative; LocationView::StartEndAnimation starts its
  // maximum at 0, so such a task adds no wait.
  float longest = std::numeric_limits<float>::lowest();
  for (TaskAnimator* animator : Animators())
    longest = std::max(longest, animator->GetLongestAnimationTime());
  return longest;
}

float TaskVisual::GetAnimationTimeWithStartDelay() const {
  // The end delay comes on top of the clips: 2.0 s of animation after a delay of 0.5 s gives 2.5
  // s.
  return GetAnimationTime() + (_taskAnimator ? _taskAnimator->GetEndDelay() : 0);
}

float TaskVisual::GetShortestStartDelay() const {
  // Stays the largest float when there are no animators, so callers must not use it as a wait
  // unchecked.
  float shortest = std::numeric_limits<float>::max();
  for (TaskAnimator* animator : Animators())
    shortest = std::min(shortest, animator->GetStartDelay());
  return shortest;
}

float TaskVisual::GetParticleDuration() const {
  float longest = 0;
  for (TaskAnimator* animator : Animators())
    longest = std::max(longest, animator->GetParticleDuration());
  return longest;
}

void TaskVisual::Describe(Fields& f) {
  f("Id", _id)("TaskAnimator", _taskAnimator)("SubTaskAnimators", _subTaskAnimators);
  f("TaskAudio", _taskAudio)("GlitterAudio", _glitterAudio);
}

}  // namespace tessary::menu
