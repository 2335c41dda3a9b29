/*
 * Drives a reward box through its animator. Show, Open and Hide each set the button's state and
 * send a trigger; the animation clips then call back by name to play sounds, start particles and
 * raise the events that others wait for.
 */
#include "app/ui/rewards/giftbox.h"

namespace tessary {

void Giftbox::Setup(device::AudioCenterController& audio) {
  _audioCenterController = audio;
  _button->SetInteractable(_interactable);
}

void Giftbox::Show(Vec3 target) {
  // Both animations start from where the box is now, so they must be set up before the trigger
  // starts the movement.
  _animatablePosition->SetupAnimation(GetTransform().Position(), target);
  _animatableScale->SetupAnimation(GetTransform().LocalScale(), Vec2{1});
  Trigger(AnimatorTriggers::Show, _interactable);
}

void Giftbox::Describe(Fields& f) {
  f("AnimatablePosition", _animatablePosition)("AnimatableScale", _animatableScale);
  f("RewardStart", _rewardStart)("RewardDisplay", _rewardDisplay);
  f("ShakeAudio", _shakeAudio)("OpenAudio", _openAudio)("Animator", _animator);
  f("Effects", _particles)("Interactable", _interactable)("Button", _button);
}

// Clips find these methods by their strings, so a renamed one must be renamed in the clips too.
void Giftbox::DescribeMethods(ClipMethods& methods) {
  methods("OnShownDoneTrigger", [this] { OnShownDone.Raise(); });
  methods("OnShakeTrigger", [this] { PlaySound(_shakeAudio); });
  methods("OnOpenTrigger", [this] { PlaySound(_openAudio); });
  methods("OnOpenedTrigger", [this] { OnOpened.Raise(); });
  methods("OnOpenedDoneTrigger", [this] { OnOpenedDone.Raise(); });
  methods("OnHiddenDoneTrigger", [this] { OnHiddenDone.Raise(); });
  methods("OnParticlesTrigger", [this] {
    for (const auto& effect : _particles) effect->Play();
  });
}

// A box that is not meant to be tapped takes no taps before its first set-up either.
void Giftbox::Awake() {
  _button->SetInteractable(_interactable);
  _button->OnButtonClick.Subscribe(*this, [this] { OnGiftboxClicked.Raise(); });
}

// Show passes the box's own setting, while Open and Hide pass false, so a box takes no taps once
// it is opening or leaving.
void Giftbox::Trigger(AnimatorTriggers trigger, bool interactable) {
  _button->SetInteractable(interactable);
  _animator->SetTrigger(EnumName(trigger));
}

void Giftbox::PlaySound(const device::Sound& sound) const {
  // A box stays silent until Setup has given it the audio controller.
  if (_audioCenterController && sound) _audioCenterController->PlayAudio(sound);
}

}  // namespace tessary
