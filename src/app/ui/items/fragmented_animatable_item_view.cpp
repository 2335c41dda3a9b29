/*
 * Replaces the single flying icon with a burst of copies of one template image. The base class
 * calls PrepareFlight just before it starts the clip; there the copies are made, sized, scattered
 * around the item, aimed at the target and handed to the sub-animation. Waiting, releasing the
 * counter and disposal stay with the base. Setup has to come first, since the number and the
 * picture of the fragments derive from it.
 */
#include "app/ui/items/fragmented_animatable_item_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/random/random.h"

namespace tessary {
namespace {

constexpr float kSpreadDeviation = 0.4f;

// A whole number from a bell curve.
float GenerateNormalRandom(float mean, float sigma, float min, float max) {
  const float u1 = Random::Shared().Value();
  const float u2 = Random::Shared().Value();
  // The Box-Muller transform turns two uniform numbers into one normal one. A u1 of 0 makes the
  // logarithm infinite, which the isfinite test below turns into min.
  const float z = std::sqrt(-2 * std::log(u1)) * std::cos(2 * std::numbers::pi_v<float> * u2);
  const float value = std::floor(mean + z * sigma);
  return std::isfinite(value) ? std::max(min, std::min(value, max)) : min;
}

Vec2 Vector2FromAngle(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

void FragmentedAnimatableItemView::DeactivateFragments() {
  if (!_fragment) return;
  _fragment->Object().SetActive(false);
  for (const auto& fragment : _fragments) {
    if (fragment) fragment->Object().SetActive(false);
  }
}

void FragmentedAnimatableItemView::Describe(Fields& f) {
  AnimatableItemView::Describe(f);
  f("SubAnimation", _subAnimation)("Fragment", _fragment);
  f("MaxFragmentAmount", _maxFragmentAmount)("MinFragmentAmount", _minFragmentAmount);
  f("FragmentMultiplier", _fragmentMultiplier)("FragmentSpread", _fragmentSpread);
  f("UseIconSize", _useIconSize);
  f("MaxFragmentSize", _maxFragmentSize)("MinFragmentSize", _minFragmentSize);
}

void FragmentedAnimatableItemView::PrepareFlight(Vec3 toPos) {
  _fragments = InstantiateFragments();
  Random& random = Random::Shared();
  // Fewer fragments stay closer together: with the defaults, 4 of at most 10 give a spread of 40,
  // and 10 give 100.
  const float spread = _fragmentSpread * InverseLerp(0, _maxFragmentAmount, _fragments.size());
  for (const auto& fragment : _fragments) {
    RectTransform& place = fragment->GetTransform();
    const Vec2 randomSize{random.Range(_minFragmentSize, _maxFragmentSize)};
    place.SetSize(_useIconSize && GetImage() ? GetImage()->GetTransform().Size() : randomSize);
    place.SetLocalScale(0);
    const float distance =
        GenerateNormalRandom(spread, kSpreadDeviation * spread, 0, std::trunc(spread));
    place.SetLocalPosition(Vector2FromAngle(random.Range(0.0f, 360.0f)) * distance);
    if (auto* flight = fragment->GetComponent<AnimatablePosition>()) flight->SetupAnimation(toPos);
  }
  _subAnimation->SetElements(_fragments);
}

int FragmentedAnimatableItemView::FragmentCount() const {
  // A timed amount counts minutes, not pieces, so it gets one fragment.
  if (_metaData == kTimedMetaData) return 1;
  const float wanted = std::trunc(_fragmentMultiplier * static_cast<float>(_amount));
  // With the defaults 3 gives 4 fragments, 7 gives 7 and 25 gives 10. The bounds are tested before
  // the cast, so a huge amount cannot overflow the int.
  if (wanted < _minFragmentAmount) return _minFragmentAmount;
  return wanted > _maxFragmentAmount ? _maxFragmentAmount : static_cast<int>(wanted);
}

std::vector<Handle<Image>> FragmentedAnimatableItemView::InstantiateFragments() {
  _fragment->SetSprite(_icon);
  std::vector<Handle<Image>> fragments;
  for (int left = FragmentCount(); left > 0; --left) {
    // Awake switched the template off, so each copy has to be switched on.
    fragments.emplace_back(Clone(*_fragment, &Object()))->Object().SetActive(true);
  }
  return fragments;
}

}  // namespace tessary
