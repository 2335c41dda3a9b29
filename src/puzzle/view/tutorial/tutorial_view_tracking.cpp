/*
 * Sends a tracking event for the slide the player is leaving, whether by moving on, skipping or
 * closing. OnSlide remembers the slide now shown, and the next event, whichever of the three it
 * is, is filled from that memory.
 */
#include "puzzle/view/tutorial/tutorial_view_tracking.h"

#include <array>

#include "tracking/events/tracking_api.h"

namespace tessary::puzzle {

void TutorialViewTracking::Awake() {
  _tutorialView->OnClose.Subscribe(*this, [this] { TrackSlide(Tier2::Close); });
  _tutorialView->OnSkip.Subscribe(*this, [this] { TrackSlide(Tier2::Skip); });
  _slideDataToAction->OnSlide.Subscribe(*this, &TutorialViewTracking::OnSlide);
}

void TutorialViewTracking::OnSlide(int index, const ScrollSlideConfig& slide) {
  if (!IsEnabled()) return;
  // Must come before the fields change, so that the event names the slide just left. On the first
  // slide no title is stored yet, and nothing is sent.
  TrackSlide(Tier2::Continue);
  _currentSlideTitle = slide.Title.Key;
  _currentSlideIndex = index;
  if (index + 1 == _slideDataToAction->SlideCount()) _tutorialView->LastTutorialSlideReached();
}

void TutorialViewTracking::TrackSlide(Tier2 tier2) const {
  // In the order of Tier2, whose values index it.
  constexpr std::array kTier2Names{"continue", "skip", "close"};
  if (!IsEnabled() || !_currentSlideTitle) return;
  tracking::TrackingApi::Tracktutorial_step_entered(
      {.TutorialName = "Tutorial_" + _tutorialView->OpenSource,
       .TutorialStepTier1 = _currentSlideIndex + 1,
       .TutorialStepTier1Name = *_currentSlideTitle,
       .TutorialStepTier2 = static_cast<int>(tier2),
       .TutorialStepTier2Name = kTier2Names.at(static_cast<std::size_t>(tier2))});
}

void TutorialViewTracking::Describe(Fields& f) {
  f("TutorialView", _tutorialView)("SlideDataToAction", _slideDataToAction);
}

}  // namespace tessary::puzzle
