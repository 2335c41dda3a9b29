/*
 * Animates the characters of a text one by one: Play sets the text, picks the characters that take
 * a turn, fits the phase lengths to the frame budget and builds one timeline from them. Lengths
 * stay whole frames until they are placed on the timeline, where they become seconds. Disabling
 * the component stops the timeline and resets the characters' scales.
 */
#include "puzzle/view/sub_views/clear_text_animator.h"

#include "platform/core/math/rounding.h"
#include "platform/core/text/unicode.h"
#include "platform/engine/tuning.h"
#include "puzzle/model/board/cell.h"
#include "puzzle/view/common/frame_pace.h"

namespace tessary::puzzle {

namespace {

// The budget is one of frames: where the screen runs faster than the puzzle's usual pace, the text
// pops as many frames, and so the sooner.
int FramesPerSecond() {
  return std::max(EngineTuning::Current().TargetFrameRate, kTargetFrameRate);
}

}  // namespace

void ClearTextTimings::Describe(Fields& f) {
  f("In1", In1)("In2", In2)("Hold", Hold)("Out", Out)("Stagger", Stagger);
}

ClearTextTimings ClearTextTimings::FittedTo(int budget, int characters,
                                            const ClearTextTimings& least) const {
  // Eight characters at the default lengths need 79 frames, so a budget of 67 gives a share of
  // 0.848. The cap of 1 keeps short texts from being stretched, and the floor of 1 keeps the
  // divisor positive.
  const double share = std::min(1.0, static_cast<double>(budget) / std::max(Total(characters), 1));
  const auto fit = [&](int ClearTextTimings::* phase) {
    return std::max(RoundToInt(share * this->*phase), least.*phase);
  };
  using T = ClearTextTimings;
  T fitted{fit(&T::In1), fit(&T::In2), fit(&T::Hold), fit(&T::Out), fit(&T::Stagger)};
  // In that example the phases round to 17, 8, 21, 3 and 3, which make 70 frames, so the hold
  // drops by 3 to 18. The minimums win over the budget: once the hold is down to its own, the text
  // takes longer.
  const int excess = std::max(fitted.Total(characters) - budget, 0);
  fitted.Hold = std::max(fitted.Hold - excess, least.Hold);
  return fitted;
}

void ClearTextAnimator::Play(std::string content) {
  Object().SetActive(true);
  Text& text = RequireComponent<Text>();
  text.SetText(std::move(content));
  const std::vector<int> characters = AnimatedCharacters(text);
  const ClearTextTimings frames = _frames.FittedTo(_frameBudget, Count(characters), _minFrames);

  const int fps = FramesPerSecond();
  const auto timeOf = [fps](int length) { return Seconds(length) / fps; };

  // The former timeline would otherwise go on writing scales to the same text.
  _masterSeq.Kill();
  Sequence timeline(this);
  int start = 0;
  for (const int character : characters) {
    const auto show = [&text, character](Vec2 scale) { text.SetCharacterScale(character, scale); };
    const auto phase = [&](Vec2 from, Vec2 to, int length) {
      return Tween::Value(this, from, to, timeOf(length), show);
    };
    // Later characters wait for their turn, and would stand at full size until then.
    show(Vec2{0});
    // With the default lengths the third character starts at frame 6, grows past full size until
    // 26, settles until 36, holds until 61 and has narrowed to nothing at 64.
    timeline
        .Insert(timeOf(start), phase(Vec2{0}, Vec2{1.15f}, frames.In1).With(Ease::OutBack, 1.4f))
        .Insert(timeOf(start + frames.In1), phase(Vec2{1.15f}, Vec2{1}, frames.In2))
        .Insert(timeOf(start + frames.In1 + frames.In2 + frames.Hold),
                phase(Vec2{1}, Vec2{0, 1}, frames.Out).With(Ease::InCubic));
    start += frames.Stagger;
  }
  _masterSeq = timeline.Unscaled();
}

void ClearTextAnimator::Describe(Fields& f) {
  f("FrameBudget", _frameBudget)("Frames", _frames)("MinFrames", _minFrames);
  f("IncludeInvisibleInStagger", _includeInvisibleInStagger);
}

void ClearTextAnimator::OnDisable() {
  _masterSeq.Kill();
  if (Text* text = GetComponent<Text>()) text->ResetCharacterScales();
}

std::vector<int> ClearTextAnimator::AnimatedCharacters(const Text& text) const {
  const std::vector<TextCharacter> all = text.Characters();
  std::vector<int> animated;
  for (int i = 0; i < Count(all); ++i) {
    // Other undrawn characters are left out, so they take up no stagger time.
    if (all[i].IsVisible || (_includeInvisibleInStagger && IsPunctuation(all[i].Code))) {
      animated.push_back(i);
    }
  }
  return animated;
}

}  // namespace tessary::puzzle
