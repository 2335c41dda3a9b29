/*
 * Each call draws one number from the seeded generator and turns it into one tap, swipe, key
 * press, trip to the background or wait on the driver. Points and durations come from the same
 * generator, so each draw shifts those after it.
 */
#include "endurance/restless_player.h"

#include "platform/engine/draw/screen.h"

namespace tessary {

void RestlessPlayer::Fidget() {
  const std::vector<FoundObject> targets = _driver.Tappable();
  const int roll = Below(100);
  // With nothing to tap, rolls under 45 fall into the next branch, so blind taps take 60 rolls in
  // 100 instead of 15.
  if (roll < 45 && !targets.empty()) {
    _driver.Tap(OnAnyOf(targets));
  } else if (roll < 60) {
    _driver.Tap(AnyPoint());
  } else if (roll < 78) {
    const Vec2 from = targets.empty() ? AnyPoint() : OnAnyOf(targets);
    _driver.Swipe(from, AnyPoint(), Seconds{Uniform(0.05f, 0.8f)});
  } else if (roll < 84) {
    _driver.PressKey(Key::Escape);
  } else if (roll < 88) {
    _driver.Focus(false);
    _driver.Advance(Seconds{Uniform(0, 5)});
    _driver.Focus(true);
  } else {
    _driver.Advance(Seconds{Uniform(0, 3)});
  }
}

Vec2 RestlessPlayer::AnyPoint() {
  const Vec2 size = Screen::Size();
  return {Uniform(0, size.x), Uniform(0, size.y)};
}

Vec2 RestlessPlayer::Inside(const Rect& area) {
  return area.PointAt({Uniform(0.1f, 0.9f), Uniform(0.1f, 0.9f)});
}

// Needs at least one target: an empty list would give Below an empty range.
Vec2 RestlessPlayer::OnAnyOf(const std::vector<FoundObject>& targets) {
  return Inside(targets[Below(static_cast<int>(targets.size()))].Area);
}

}  // namespace tessary
