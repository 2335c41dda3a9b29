// The button of the reward wheel, with the time until its next free spin.
#pragma once

#include "app/shell/language/script_localization.h"
#include "app/shell/widgets/label_timer.h"
#include "platform/engine/ui/controls/button.h"

namespace tessary::puzzle {

class CoreSpinnerView final : public Component {
 public:
  // `freeFrom` is when the spin's video may be watched again; the video is what the spin costs.
  void Setup(DateTime freeFrom) {
    _labelTimer->Initialize(freeFrom, LabelTimer::Format::Hsm, ScriptLocalization::shop_free());
    _labelTimer->StartTimer();
    if (_video) _video->SetActive(true);
  }

  Event<> OnCoreSpinnerClicked;

  void Describe(Fields& f) override {
    f("LabelTimer", _labelTimer)("Button", _button)("Video", _video);
  }

 private:
  void Awake() override {
    _button->Clicked.Subscribe(*this, [this] { OnCoreSpinnerClicked.Raise(); });
  }

  Handle<LabelTimer> _labelTimer;
  Handle<Button> _button;
  Handle<SceneObject> _video;
};

}  // namespace tessary::puzzle
