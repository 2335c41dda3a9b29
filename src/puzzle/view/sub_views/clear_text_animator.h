// Has the characters of a text pop in one after another, hold, and snap shut, all within a budget
// of frames however long the text is.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/animation/tween.h"
#include "platform/engine/text/text.h"

namespace tessary::puzzle {

// In frames.
struct ClearTextTimings {
  void Describe(Fields& f);
  int Total(int characters) const { return In1 + In2 + Hold + Out + Stagger * (characters - 1); }
  // Scaled down to the budget, but not below `least`. The hold gives up what rounding leaves over.
  ClearTextTimings FittedTo(int budget, int characters, const ClearTextTimings& least) const;
  bool operator==(const ClearTextTimings&) const = default;

  int In1 = 20;
  int In2 = 10;
  int Hold = 25;
  int Out = 3;
  int Stagger = 3;
};

// Its object has the text.
class ClearTextAnimator final : public Component {
 public:
  static constexpr int kFrameBudget = 67;
  static constexpr ClearTextTimings kMinFrames{6, 3, 6, 2, 1};

  void Play(std::string text);
  bool IsPlaying() const { return _masterSeq.IsActive(); }
  void Describe(Fields& f) override;

 private:
  void OnDisable() override;
  std::vector<int> AnimatedCharacters(const Text& text) const;

  int _frameBudget = kFrameBudget;
  ClearTextTimings _frames;
  ClearTextTimings _minFrames = kMinFrames;
  // Punctuation that is not drawn takes its turn too.
  bool _includeInvisibleInStagger = false;

  Tween _masterSeq;
};

}  // namespace tessary::puzzle
