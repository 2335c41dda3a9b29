/*
 * Shows the introduction of one booster at a time over a dimmed background. BoosterView fades the
 * background in, creates the booster's own intro from its template, waits for its clip and clears
 * everything again. BoosterIntroView fills in the name and picture and lets the clip trigger the
 * particles.
 */
#include "puzzle/view/boosters/booster_view.h"

#include "foundation/logging/cdebug.h"
#include "platform/core/async/waits.h"
#include "platform/engine/animation/tween.h"

namespace tessary::puzzle {

Task<> BoosterIntroView::Show(const BoosterDefinition& definition) {
  // Without a clip the returned task is already done, so the introduction is passed over and the
  // booster still gets applied.
  if (!_animation || !_animation->Clip) {
    CDebug::LogError(Object().Name() + " does not have animations set up.");
    return Task<>::Resolved();
  }
  if (_nameText) _nameText->SetText(definition.GetTranslatedName());
  if (_icon) _icon->SetSprite(definition.IntroIcon);
  return _animation->Play();
}

void BoosterIntroView::PlayParticleSystem() {
  if (_ps) _ps->Play();
}

void BoosterIntroView::Describe(Fields& f) {
  f("Animation", _animation)("NameText", _nameText)("Icon", _icon)("ParticleSystem", _ps);
}

void BoosterIntroView::DescribeMethods(ClipMethods& methods) {
  // The clip calls the method by this string, so renaming it here also means changing the clips.
  methods("PlayParticleSystem", [this] { PlayParticleSystem(); });
}

Task<> BoosterView::IntroduceBooster(const BoosterDefinition* booster) {
  // Cleared before it is activated, so the background does not flash up at an earlier alpha.
  _background->SetAlpha(0);
  _background->Object().SetActive(true);
  // Only later boosters pause first. With the defaults the first intro appears after 0.3 + 0.3 =
  // 0.6 s, the next ones after 0.5 + 0.3 + 0.3 = 1.1 s.
  const Seconds pause = std::exchange(_hasShownBooster, true) ? _showNextBoosterDelay : 0s;
  co_await Tween::Fade(_background, _backgroundAlphaValue, _backgroundFadeDuration).After(pause);
  co_await Delay(_showBoosterIntroductionDelay);

  const Handle<SceneObject> intro = booster->IntroTemplate.Instantiate(&Object());
  co_await intro->RequireComponent<BoosterIntroView>().Show(*booster);
  co_await Tween::Fade(_background, 0, _backgroundFadeDuration);
  intro->Destroy();
  _background->Object().SetActive(false);
}

void BoosterView::Describe(Fields& f) {
  f("Background", _background)("BackgroundAlphaValue", _backgroundAlphaValue);
  f("BackgroundFadeDuration", _backgroundFadeDuration);
  f("ShowNextBoosterDelay", _showNextBoosterDelay);
  f("ShowBoosterIntroductionDelay", _showBoosterIntroductionDelay);
}

}  // namespace tessary::puzzle
