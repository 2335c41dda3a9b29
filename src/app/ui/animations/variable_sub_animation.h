// Plays one clip on any number of elements, each a little after the one before. Another clip drives
// the whole through `TimePosition`, from 0 to 1.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/animation/clip_player.h"

namespace tessary {

class VariableSubAnimation final : public Component {
 public:
  // Scene objects or components, by pointer or handle. One with no clip player at or below it is
  // left out.
  template <class Element>
  void SetElements(const std::vector<Element>& elements) {
    _animations.clear();
    _bound.clear();
    for (const Element& element : elements) {
      auto* player = element->template GetComponentInChildren<ClipPlayer>(Include::Inactive);
      if (player) _animations.emplace_back(player);
    }
  }
  void SetTimePosition(float position) { _timePosition = position; }

  // Shows the elements and plays the clip on each in turn, without a driving clip.
  Task<> PlayAnimationsTask();

  void Describe(Fields& f) override;

 private:
  void LateUpdate() override;
  void Sample(const AnimationClip& clip);

  std::vector<Handle<ClipPlayer>> _animations;
  Seconds _itemOffset{0};
  float _timePosition = 0;
  bool _reverseOrder = false;
  int _selectedClip = 0;
  std::vector<std::shared_ptr<AnimationClip>> _clips;

  float _lastTimePosition = 0;
  const AnimationClip* _boundClip = nullptr;
  std::vector<std::unique_ptr<BoundClip>> _bound;  // By element, made when first sampled.
};

}  // namespace tessary
