// The button of the reward wheel, with the time until its next free spin.
#pragma once

#include "app/shell/language/script_localization.h"
#include "app/shell/widgets/label_timer.h"
#include "platform/engine/ui/controls/button.h"

namespace tessary::puzzle {

class CoreSpinnerView final : public Component {
 public:
  void Setup(DateTime freeFrom) {
    _labelTimer->Initialize(freeFrom, LabelTimer::Format::Hsm, ScriptLocalization::shop_free());
    _labelTimer->StartTimer();
  }

  Event<> OnCoreSpinnerClicked;

  void Describe(Fields& f) override { f("LabelTimer", _labelTimer)("Button", _button); }

 private:
  void Awake() override {
    _button->Clicked.Subscribe(*this, [this] { OnCoreSpinnerClicked.Raise(); });
  }

  Handle<LabelTimer> _labelTimer;
  Handle<Button> _button;
};

}  // namespace tessary::puzzle
