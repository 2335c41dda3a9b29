// A box that stands on a feature's screen until the reward popup fetches it to the middle and opens
// it. Its animator does all the moving, and calls back at the moments that matter.
#pragma once

#include <vector>

#include "app/ui/animations/animatable_transform.h"
#include "app/ui/common/ui_button.h"
#include "device/audio/audio_center_controller.h"
#include "platform/core/data/enum_names.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/animation/clip_methods.h"
#include "platform/engine/draw/particles.h"

namespace tessary {

class IRewardBox {
 public:
  // The animator's triggers, sent by name.
  enum class AnimatorTriggers { Show, Open, Hide };
  TESSARY_NESTED_ENUM(AnimatorTriggers, Show, Open, Hide)

  virtual ~IRewardBox() = default;

  virtual SceneObject& BoxObject() const = 0;
  virtual void Setup(device::AudioCenterController& audio) = 0;
  // Where the items are made, and the point around which they fan out.
  virtual SceneObject& GetRewardStart() const = 0;
  virtual SceneObject& GetRewardDisplay() const = 0;

  // Travels to a place in the world, grows to full size, and goes on to open by itself.
  virtual void Show(Vec3 target) = 0;
  virtual void Open() = 0;
  virtual void Hide() = 0;

  Event<> OnShownDone;
  Event<> OnOpened;  // The lid is off.
  Event<> OnOpenedDone;
  Event<> OnHiddenDone;
};

class Giftbox : public Component, public IRewardBox, public IClipCallable {
 public:
  SceneObject& BoxObject() const override { return Object(); }
  void Setup(device::AudioCenterController& audio) override;
  SceneObject& GetRewardStart() const override { return *_rewardStart; }
  SceneObject& GetRewardDisplay() const override { return *_rewardDisplay; }
  void Show(Vec3 target) override;
  void Open() override { Trigger(AnimatorTriggers::Open, false); }
  void Hide() override { Trigger(AnimatorTriggers::Hide, false); }

  Event<> OnGiftboxClicked;

  void Describe(Fields& f) override;
  void DescribeMethods(ClipMethods& methods) override;

 protected:
  void Awake() override;

 private:
  void Trigger(AnimatorTriggers trigger, bool interactable);
  void PlaySound(const device::Sound& sound) const;

  Handle<AnimatablePosition> _animatablePosition;
  Handle<AnimatableScale> _animatableScale;
  Handle<SceneObject> _rewardStart;
  Handle<SceneObject> _rewardDisplay;
  device::Sound _shakeAudio;
  device::Sound _openAudio;
  Handle<Animator> _animator;
  std::vector<Handle<Particles>> _particles;
  bool _interactable = false;
  Handle<UIButton> _button;

  Handle<device::AudioCenterController> _audioCenterController;
};

}  // namespace tessary
