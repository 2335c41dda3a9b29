#include "puzzle/view/tutorial/intro_view.h"

#include "platform/core/async/waits.h"

namespace tessary::puzzle {

void IntroView::Init(const BoardCustomData& look) {
  _icon->SetSprite(look.Sprite);
  // A category is named by a term, or in plain words.
  const std::string* name = Terms::Current().Find(look.Text1);
  _title->SetText(name ? *name : look.Text1);
  _colorTint->SetColor(look.ColorTint);
  RunAnimations(1.8s).Forget();
}

Task<> IntroView::RunAnimations(Seconds delay) {
  co_await Delay(delay);
  IntroDone.Raise();
}

void IntroView::Describe(Fields& f) {
  UIPopupView::Describe(f);
  f("Icon", _icon)("Title", _title)("ColorTint", _colorTint);
}

}  // namespace tessary::puzzle
