/*
 * Each component brings its display in line with the page given to OnSlideChanged, which comes
 * once at the start with page 0 and then whenever the nearest page changes. The page that was left
 * is not passed along, so each call sets the whole display afresh.
 */
#include "puzzle/view/tutorial/slides/scroll_slide_addons.h"

namespace tessary::puzzle {
namespace {

void ShowEither(bool available, SceneObject& button, const Handle<SceneObject>& standIn) {
  button.SetActive(available);
  if (standIn) standIn->SetActive(!available);
}

}  // namespace

void ScrollSlideAnimationActivator::OnSlideChanged(int index) {
  // Goes through all pages, since whichever animation was playing before has to be stopped.
  for (int i = 0; i < SlideCount(); ++i) {
    const Handle<ClipPlayer> animation = Slide(i).Animation;
    if (!animation) continue;
    if (i == index) {
      animation->Play().Forget();
    } else {
      animation->Stop();
    }
  }
}

void ScrollSlideDataToStaticView::OnSlideChanged(int index) {
  const bool isLast = index == SlideCount() - 1;
  _titleText->SetTerm(Slide(index).Title.Key);
  _skipButtonText->SetTerm((isLast ? _closeText : _skipText).Key);
  // Of three pages, the first offers only the next button, the second both, and the last only the
  // previous one. A single page offers neither.
  ShowEither(index > 0, *_prevButton, _inactivePrevButton);
  ShowEither(!isLast, *_nextButton, _inactiveNextButton);
}

void ScrollSlideDataToStaticView::Describe(Fields& f) {
  ScrollAddonBase::Describe(f);
  f("TitleText", _titleText)("SkipButtonText", _skipButtonText);
  f("PrevButton", _prevButton)("NextButton", _nextButton);
  f("InactivePrevButton", _inactivePrevButton)("InactiveNextButton", _inactiveNextButton);
  f("SkipText", _skipText)("CloseText", _closeText);
}

void ScrollSlideIndicator::Start() {
  // Replaces the base Start, so it has to mark page 0 itself, after the dots exist. The pages were
  // already counted in Awake: three pages make two clones beside the authored dot.
  _dots = {_dot};
  for (int i = 1; i < SlideCount(); ++i) _dots.emplace_back(Clone(*_dot, &Object()));
  OnSlideChanged(0);
}

void ScrollSlideIndicator::OnSlideChanged(int index) {
  int page = 0;
  for (const auto& dot : _dots) dot->SetColor(page++ == index ? _activeColor : _inactiveColor);
}

void ScrollSlideIndicator::Describe(Fields& f) {
  ScrollAddonBase::Describe(f);
  f("InactiveColor", _inactiveColor)("ActiveColor", _activeColor)("Dot", _dot);
}

}  // namespace tessary::puzzle
