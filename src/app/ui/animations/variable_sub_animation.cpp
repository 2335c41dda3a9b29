/*
 * Staggers one clip over a list of elements. Either a task starts the players one after another,
 * or the late update samples the clip by hand whenever the driven time position has changed.
 * Bindings between clip and elements are kept until either is replaced.
 */
#include "app/ui/animations/variable_sub_animation.h"

#include <algorithm>
#include <utility>

#include "platform/core/async/waits.h"

namespace tessary {

Task<> VariableSubAnimation::PlayAnimationsTask() {
  // A copy, since SetElements may replace the list during the waits below.
  const auto players = _animations;
  if (players.empty()) co_return;
  const auto clip = _clips.at(_selectedClip);
  for (const auto& player : players) {
    player->Object().SetActive(true);
    player->Play(clip).Forget();
    if (&player != &players.back()) co_await Delay(_itemOffset);
  }
  const auto& ownClip = players.front()->Clip;
  co_await Delay((ownClip ? ownClip : clip)->Length());
}

void VariableSubAnimation::Describe(Fields& f) {
  f("Animations", _animations)("ItemOffset", _itemOffset)("TimePosition", _timePosition);
  f("ReverseOrder", _reverseOrder)("SelectedClip", _selectedClip)("Clips", _clips);
}

void VariableSubAnimation::LateUpdate() {
  // Elements set later are sampled at once.
  if (_animations.empty()) return;
  if (std::exchange(_lastTimePosition, _timePosition) == _timePosition || _clips.empty()) return;
  Sample(*_clips[std::clamp<int>(_selectedClip, 0, std::ssize(_clips) - 1)]);
}

void VariableSubAnimation::Sample(const AnimationClip& clip) {
  if (std::exchange(_boundClip, &clip) != &clip) _bound.clear();
  _bound.resize(_animations.size());

  const int count = static_cast<int>(_animations.size());
  const Seconds total = clip.Length() + _itemOffset * (count - 1);
  for (int i = 0; i < count; ++i) {
    const int element = _reverseOrder ? count - 1 - i : i;
    // A missing element keeps its turn, so the timing of the others does not shift.
    if (!_animations[element]) continue;
    auto& bound = _bound[element];
    if (!bound) bound = std::make_unique<BoundClip>(clip, _animations[element]->Object());
    // Later turns start further below zero: with three elements, an offset of 0.1 s and a clip of
    // 1 s, position 0.5 gives 0.6, 0.55 and 0.5 s. At position 1 they all reach 1.2 s, which is
    // clamped to the clip's end.
    const Seconds time = Lerp(-_itemOffset * i, total, Clamp01(_timePosition));
    bound->Sample(std::clamp(time, Seconds{0}, clip.Length()));
  }
}

}  // namespace tessary
