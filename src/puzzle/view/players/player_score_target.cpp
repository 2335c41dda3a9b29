/*
 * Adds up points on a label and can fly the sum to another `PlayerScoreTarget`, which adds it to
 * its own. The label then returns empty to its starting place for the next round.
 */
#include "puzzle/view/players/player_score_target.h"

#include <fmt/format.h>

#include <utility>

namespace tessary::puzzle {

void PlayerScoreTarget::AddScore(int points) {
  _score += points;
  // Zero gets the plus as well; a negative score brings its own sign.
  _text->SetText(fmt::format("{}{}", _showPrefix && _score >= 0 ? "+" : "", _score));
  Punch();
}

Seconds PlayerScoreTarget::AddScoreCompleted(Seconds delay, Seconds duration,
                                             std::function<void()> onCompleted) {
  // With nowhere to fly, the score stays on the label and `onCompleted` is not called.
  if (!_nextTarget) return delay + duration;
  const Vec2 start = GetTransform().AnchoredPosition();
  Tween::Move(*this, _nextTarget->GetTransform().Position(), duration)
      .With(Ease::InBack)
      .After(delay)
      .OnComplete(*this, [this, start, onCompleted = std::move(onCompleted)] {
        // The score is read on landing, so points added during the delay or the flight go along.
        // Zeroing it keeps them from being counted again.
        _nextTarget->AddScore(std::exchange(_score, 0));
        _text->SetText({});
        GetTransform().SetAnchoredPosition(start);
        if (onCompleted) onCompleted();
      });
  return delay + duration;
}

void PlayerScoreTarget::Punch() {
  // Stops a punch still running, so that two do not scale the label at once.
  _punchTween.Kill();
  _punchTween = Sequence(*this)
                    .Append(Tween::Scale(_text, 1.25f, 0.075s).With(Ease::InOutQuad))
                    .Append(Tween::Scale(_text, 1.0f, 0.125s).With(Ease::InOutQuad));
}

void PlayerScoreTarget::Describe(Fields& f) {
  f("Label", _text)("TargetTransform", _targetTransform)("NextTarget", _nextTarget);
  f("ShowPrefix", _showPrefix);
}

}  // namespace tessary::puzzle
