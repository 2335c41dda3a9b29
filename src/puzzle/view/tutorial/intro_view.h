// The title card of a themed board.
#pragma once

#include "app/shell/game/categories_data.h"
#include "app/ui/common/ui_popup_view.h"
#include "app/ui/components/color_tint_apply.h"
#include "platform/engine/text/text.h"

namespace tessary::puzzle {

class IntroView final : public UIPopupView {
 public:
  void Init(const BoardCustomData& look);

  // It has been shown for long enough.
  Event<> IntroDone;

  void Describe(Fields& f) override;

 private:
  Task<> RunAnimations(Seconds delay);

  Handle<Image> _icon;
  Handle<Text> _title;
  Handle<ColorTintApply> _colorTint;
};

}  // namespace tessary::puzzle
