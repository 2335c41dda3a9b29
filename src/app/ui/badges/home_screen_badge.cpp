/*
 * Ties a badge's button, pictures, timer and progress bar to the feature behind it. The click
 * subscription lasts from enable to disable and passes the badge itself on, so that the receiver
 * can find its provider. The timer variant takes its end from the event data, and the progress
 * variant adds a score that is first set outright and then animated upwards.
 */
#include "app/ui/badges/home_screen_badge.h"

#include "app/shell/widgets/label_timer.h"
#include "app/ui/components/progress_bar.h"
#include "platform/engine/assets/engine_fields.h"

namespace tessary {

void HomeScreenBadge::Describe(Fields& f) {
  f("Button", _button)("AnimationTarget", _animationTarget)("Images", _images);
}

void HomeScreenBadge::OnEnable() {
  _clicks = _button->OnButtonClick.Subscribe(*this, &HomeScreenBadge::ButtonClick);
}

void HomeScreenBadge::Setup(std::string id, IInteractiveBadgeProvider& provider) {
  _id = std::move(id);
  _provider = provider;
}

void HomeScreenBadge::SetImages(const std::vector<Sprite>& sprites) {
  for (std::size_t i = 0; i < _images.size(); ++i) {
    if (!_images[i]) continue;
    // With three slots and two sprites the third slot is hidden; sprites beyond the slots are
    // ignored.
    _images[i]->Object().SetActive(i < sprites.size());
    if (i < sprites.size()) _images[i]->SetSprite(sprites[i]);
  }
}

void HomeScreenBadge::SetAssets(ImageAssets imageAssets, TextAssets textAssets) {
  _imageAssets = std::move(imageAssets);
  _textAssets = std::move(textAssets);
}

void HappeningTimerBadge::Describe(Fields& f) {
  HomeScreenBadge::Describe(f);
  f("Timer", _timer);
}

void HappeningTimerBadge::SetEventData(const vantor::HappeningData& eventData) {
  _eventData = eventData;
  SetEndTime(_eventData.EndTimeUtc);
}

void HappeningTimerBadge::SetEndTime(DateTime endTime) {
  // Must precede StartTimer. As it also stops a running countdown, the end time can be changed
  // later.
  _timer->Initialize(endTime, LabelTimer::Format::Hsm);
  _timer->StartTimer();
}

void ProgressBadge::Describe(Fields& f) {
  HappeningTimerBadge::Describe(f);
  f("ProgressBar", _progressBar);
}

void ProgressBadge::Setup(int currentScore, int maxScore) {
  _currentProgress = currentScore;
  _maxProgress = maxScore;
  _progressBar->SetProgress(Fraction(), ProgressText());
}

Task<> ProgressBadge::UpdateProgress(int currentScore) {
  // The score is stored before the animation has ended, so repeating it meanwhile does not animate
  // twice.
  if (currentScore <= _currentProgress) return {};
  _currentProgress = currentScore;
  return _progressBar->AnimateProgress(Fraction(), ProgressText());
}

float ProgressBadge::Fraction() const {
  if (_maxProgress <= 0) return 0;
  // Not capped, unlike the text: a score of 12 out of 10 gives 1.2 beside "10/10".
  return static_cast<float>(_currentProgress) / static_cast<float>(_maxProgress);
}

std::string ProgressBadge::ProgressText() const {
  return fmt::format("{0}/{1}", std::min(_currentProgress, _maxProgress), _maxProgress);
}

}  // namespace tessary
