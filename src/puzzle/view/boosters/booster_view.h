// The moment before a booster takes effect: the screen dims, and its name and picture appear.
#pragma once

#include "platform/engine/animation/clip_methods.h"
#include "platform/engine/animation/clip_player.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/draw/particles.h"
#include "platform/engine/text/text.h"
#include "puzzle/view/boosters/booster_definition.h"

namespace tessary::puzzle {

class BoosterIntroView final : public Component, public IClipCallable {
 public:
  // Ends with the clip.
  Task<> Show(const BoosterDefinition& definition);
  // The clip decides the moment of the burst.
  void PlayParticleSystem();
  void Describe(Fields& f) override;
  void DescribeMethods(ClipMethods& methods) override;

 private:
  Handle<ClipPlayer> _animation;
  // All three optional.
  Handle<Text> _nameText;
  Handle<Image> _icon;
  Handle<Particles> _ps;
};

class BoosterView final : public Component {
 public:
  // Ends when the screen is clear again.
  Task<> IntroduceBooster(const BoosterDefinition* booster);
  void Describe(Fields& f) override;

 private:
  Handle<Image> _background;
  Seconds _showNextBoosterDelay = 0.5s;
  Seconds _showBoosterIntroductionDelay = 0.3s;
  Seconds _backgroundFadeDuration = 0.3s;
  float _backgroundAlphaValue = 0.8f;
  bool _hasShownBooster = false;
};

}  // namespace tessary::puzzle
