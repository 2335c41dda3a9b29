/*
 * Shows points as text, presents them where they stand and then flies them to a target. Setup
 * fills in the text, so it has to come before the animation. The returned task ends with the
 * flight, and adding the points is left to the caller. A cleared turn has two courses, one built
 * around a clip for the local player and a plainer one for the opponent.
 */
#include "puzzle/view/sub_views/score_views.h"

#include "app/shell/language/script_localization.h"
#include "platform/core/async/waits.h"

namespace tessary::puzzle {

namespace {

std::string Points(int score) { return fmt::format("+{0}", score); }

}  // namespace

void ScoreNumberView::Setup(int score) {
  _score->SetText(Points(score));
  // Relative to the template's own scale: from 1 it starts at 0.6, and the first pop of the flight
  // aims at 1.08.
  GetTransform().SetLocalScale(GetTransform().LocalScale() * 0.6f);
}

Task<> ScoreNumberView::AnimateToTarget(Vec3 worldPosition, Seconds duration, Ease ease) {
  // Taken out of the given duration, not added to it: 0.65 s leaves 0.47 s of flight. The duration
  // has to be longer than the pause.
  constexpr Seconds kPause = 0.18s;

  Tween::Scale(this, 1.8f * GetTransform().LocalScale().x, 0.3s).With(Ease::OutBack, 3);
  Tween::Scale(this, 2.0f, duration - kPause).After(kPause).With(Ease::OutBack);
  return Tween::Move(this, worldPosition, duration - kPause)
      .After(kPause)
      .With(ease, 0.6f)
      .Finished();
}

void StreakClearedScoreView::Setup(int score) {
  _face->Apply();
  _clearTextAnimator->Object().SetActive(false);
  _score->SetText(Points(score));
  _score->Object().SetActive(false);
}

Task<> StreakClearedScoreView::AnimateLocalStreakToTarget(Vec3 worldPosition, bool isLocalPlayer) {
  return isLocalPlayer ? Celebrate(Vec2{worldPosition}) : Announce(Vec2{worldPosition});
}

void StreakClearedScoreView::Describe(Fields& f) {
  f("Score", _score)("Animation", _animation)("Swipe", _swipe)("Face", _face);
  f("ClearTextAnimator", _clearTextAnimator)("BoardAnimationsSettings", _boardAnimationsSettings);
}

Task<> StreakClearedScoreView::Celebrate(Vec2 target) {
  _swipe->SetActive(true);
  // Play returns at once, and the clip awaited next decides how long the celebration lasts.
  _clearTextAnimator->Play(ScriptLocalization::core_clear());
  co_await _animation->Play();
  _swipe->SetActive(false);
  Tween::Scale(this, 0.4f, Paced(0.5s)).With(Ease::InCirc);
  co_await Tween::Move(this, target, Paced(0.5s)).With(Ease::InCirc);
}

Task<> StreakClearedScoreView::Announce(Vec2 target) {
  GetTransform().SetLocalScale(0);
  _score->Object().SetActive(true);
  co_await Tween::Scale(this, 0.5f, Paced(0.2s)).With(Ease::InCirc);
  co_await Tween::PunchScale(this, Vec2{0.2f}, Paced(0.2s), {.Vibrato = 1});
  co_await Tween::Move(this, target, Paced(0.3s)).After(Paced(0.15s)).With(Ease::InCirc);
  // Out of sight on arrival, until the caller destroys it.
  GetTransform().SetLocalScale(0);
}

void BoardTileStreakScoreView::Setup(int score) {
  // Both hold the same text, so the number stays the same when the burst swaps one for the other.
  _preScore->SetText(Points(score));
  _postScore->SetText(Points(score));
}

Task<> BoardTileStreakScoreView::AnimateToTarget(Vec3 worldPosition, Seconds duration) {
  co_await Tween::Scale(this, 1.05f * GetTransform().LocalScale().x, 0.2s).With(Ease::OutBack, 3);
  _burst->Play();
  _body->SetActive(false);
  _preScore->Object().SetActive(false);
  _postScore->Object().SetActive(true);
  co_await Delay(0.5s);
  // The duration covers the flight alone: the pop and the wait before it add 0.7 s.
  Tween::Scale(this, 0.5f, duration).With(Ease::InCirc);
  co_await Tween::Move(this, worldPosition, duration).With(Ease::InCirc);
}

void BoardTileStreakScoreView::Describe(Fields& f) {
  f("Body", _body)("PreScore", _preScore)("PostScore", _postScore)("Burst", _burst);
}

}  // namespace tessary::puzzle
