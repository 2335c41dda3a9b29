/*
 * Closing and skipping take the same path through Leave and differ only in the event raised.
 */
#include "puzzle/view/tutorial/tutorial_view.h"

namespace tessary::puzzle {

void TutorialView::Awake() {
  UIPopupView::Awake();
  _skipButton->OnButtonClick.Subscribe(*this, &TutorialView::Skip);
}

void TutorialView::Leave(Event<>& how) {
  how.Raise();
  // Comes after the event, so subscribers run while these components are still enabled. Empty
  // entries are passed over.
  for (const auto& component : _disableOnClose) {
    if (component) component->SetEnabled(false);
  }
}

void TutorialView::Describe(Fields& f) {
  UIPopupView::Describe(f);
  f("SkipButton", _skipButton)("DisableOnClose", _disableOnClose)("RivalPicture", _rivalPicture);
}

}  // namespace tessary::puzzle
