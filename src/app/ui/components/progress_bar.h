// A bar that fills from the left, with a text. The template FillBar is one in the game's look.
#pragma once

#include <optional>
#include <string>

#include "platform/core/async/cancellation.h"
#include "platform/engine/animation/tween.h"
#include "platform/engine/text/text.h"

namespace tessary {

class ProgressBar final : public Component {
 public:
  void SetProgress(float percentageFill, std::string progressText);
  // A bar that goes down starts again from empty. Cancelling leaves it where it stands.
  Task<> AnimateProgress(float percentageFill, std::string progressText,
                         CancellationToken token = {});
  void SetProgressText(std::string progressText);

  // The size of the filled part at that fraction.
  Vec2 FillAmount(float fraction) const;

  void Describe(Fields& f) override;

 private:
  // A layout may size the track only after the progress has been set.
  void OnRectChanged() override { Refit(); }
  void OnEnable() override { Refit(); }
  void Refit();
  void Show(float fraction);

  Handle<RectTransform> _fillContainer;
  Handle<RectTransform> _mask;
  Handle<Text> _progressText;
  std::optional<float> _shown;
  Tween _growth;
};

}  // namespace tessary
