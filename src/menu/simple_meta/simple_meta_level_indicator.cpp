/*
 * Draws the win counter, its bar and the step's picture from the two states that the model holds,
 * before and after the last win. An update first shows the previous state at once, then a
 * coroutine counts up to the new one, fills the bar and, when a new step begins, cross-fades the
 * picture. The count last handled is remembered, so the same update doesn't play twice. Input is
 * blocked from the start of the animation to its end.
 */
#include "menu/simple_meta/simple_meta_level_indicator.h"

#include "platform/core/async/waits.h"

namespace tessary::menu {
namespace {

constexpr Seconds kCountDelay = 600ms;
constexpr Seconds kPictureDelay = 250ms;
constexpr Seconds kCrossFadeTime = 500ms;

// Both of a state, within the step of `window`.
float BarFill(const SimpleMetaProgressConfig& state, const SimpleMetaProgressConfig& window) {
  // A step without length, such as a last step of 0, shows a full bar instead of dividing by zero.
  if (window.StepLength() <= 0) return 1;
  // With a step from 3 to 8, 4 wins past the unlock fill (4 - 3) / 5 = 0.2. The clamp keeps a
  // negative count, from before the unlock, at 0, and a count beyond the window at 1.
  return Clamp01(static_cast<float>(state.StepValue - window.MinStepValue) /
                 static_cast<float>(window.StepLength()));
}

// Both numbers count within `window`, so that a win that fills the bar reads "3/3" as it fills, and
// not "0/3", which counting the first number from the state's own, next step would give.
std::string BarText(const SimpleMetaProgressConfig& state, const SimpleMetaProgressConfig& window) {
  return fmt::format("{}/{}", state.StepValue - window.MinStepValue, window.StepLength());
}

}  // namespace

void SimpleMetaLevelIndicator::OnEnable() {
  // Both go off before the base class runs; afterwards, this could undo an overlay that Setup had
  // already shown.
  _inputBlocker->SetActive(false);
  _overlay->SetActive(false);
  SimpleMetaComponent::OnEnable();
}

void SimpleMetaLevelIndicator::OnDisable() {
  SimpleMetaComponent::OnDisable();
  Tween::KillAll(_oldBackground);
}

void SimpleMetaLevelIndicator::Setup(const SimpleMetaSetupConfig& config) {
  // An index outside the font list leaves everything as it was, the overlay included.
  if (config.FontAssetIndex < 0 || config.FontAssetIndex >= std::ssize(_fontAssets)) return;
  const FontName font = _fontAssets[static_cast<std::size_t>(config.FontAssetIndex)];
  _infoText->SetFont(font);
  _progressText->SetFont(font);
  _overlay->SetActive(config.HasProgress);
}

void SimpleMetaLevelIndicator::CoreLevelUpdated() {
  const auto& previous = _simpleMetaModel->GetPreviousProgress();
  const auto& updated = _simpleMetaModel->GetUpdatedProgress();
  // A picture left over from an earlier step change goes, whether or not the count moved.
  _oldBackground->Object().SetActive(false);
  _oldBackground->SetAlpha(0);
  if (!previous || !updated || _shownProgress == updated->Progress) return;
  _shownProgress = updated->Progress;
  // The old state comes first so that the animation has something to start from. When both counts
  // are equal, this is already the final picture.
  Show(*previous);
  if (previous->Progress != updated->Progress) AnimateToNewValue(*previous, *updated).Forget();
}

void SimpleMetaLevelIndicator::Show(const Progress& state) {
  _progressText->SetText(std::to_string(state.Progress));
  if (const ProgressVisual* visual = VisualOf(state)) {
    _background->SetSprite(visual->Sprite);
    _progressText->SetColor(visual->Color);
    _infoText->SetColor(visual->Color);
  }
  _progressBar->Object().Parent()->SetActive(state.UseVisualProgress);
  _progressBar->SetProgress(BarFill(state, state), BarText(state, state));
}

// Takes copies, because the coroutine goes on after its caller has returned, when the model may
// have replaced or reset its states.
Task<> SimpleMetaLevelIndicator::AnimateToNewValue(Progress previous, Progress updated) {
  _inputBlocker->SetActive(true);
  co_await Delay(kCountDelay);
  RequireComponent<ClipPlayer>().Play(_updateTextAnim).Forget();
  _progressText->SetText(std::to_string(updated.Progress));
  if (previous.UseVisualProgress) {
    // With steps of 3 and 5 and the second win turning into the third, the bar runs from 2/3 to
    // 3/3 here. Only AnimateToNewStep then turns it into 0/5.
    _progressBar->AnimateProgress(BarFill(updated, previous), BarText(updated, previous)).Forget();
  }
  // Awaited, unlike the animations above, so that the input blocker stays until the new step is in
  // place.
  if (updated.StepIndex != previous.StepIndex) co_await AnimateToNewStep(updated);
  _inputBlocker->SetActive(false);
}

Task<> SimpleMetaLevelIndicator::AnimateToNewStep(Progress updated) {
  if (const ProgressVisual* visual = VisualOf(updated)) {
    // The old picture is copied at full alpha before the background changes, so that it can fade
    // away from the new one.
    _oldBackground->SetSprite(_background->GetSprite());
    _oldBackground->SetAlpha(1);
    _oldBackground->Object().SetActive(true);
    _background->SetSprite(visual->Sprite);
    co_await Delay(kPictureDelay);
    Tween::Fade(_oldBackground, 0, kCrossFadeTime);
    Tween::Tint(_progressText, visual->Color, kCrossFadeTime);
    Tween::Tint(_infoText, visual->Color, kCrossFadeTime);
  }
  // Lasts as long as the tweens started above, which aren't awaited. Without a visual it still
  // leaves the full bar on view for a moment before it empties.
  co_await Delay(kCrossFadeTime);
  _progressBar->SetProgress(0, BarText(updated, updated));
  _oldBackground->Object().SetActive(false);
}

const ProgressVisual* SimpleMetaLevelIndicator::VisualOf(const Progress& state) const {
  if (_progressVisuals.empty()) return nullptr;
  // The pictures go round when there are more steps than visuals: with three, step index 4 shows
  // number 1.
  return &_progressVisuals[static_cast<std::size_t>(state.StepIndex) % _progressVisuals.size()];
}

void SimpleMetaLevelIndicator::Describe(Fields& f) {
  SimpleMetaComponent::Describe(f);
  f("InfoText", _infoText)("ProgressText", _progressText)("FontAssets", _fontAssets);
  f("UpdateTextAnim", _updateTextAnim)("ProgressBar", _progressBar)("Overlay", _overlay);
  f("Background", _background)("OldBackground", _oldBackground);
  f("ProgressVisuals", _progressVisuals)("InputBlocker", _inputBlocker);
}

}  // namespace tessary::menu
