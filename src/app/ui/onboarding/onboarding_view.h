// The base of a tutorial's view: the darkness, a hole around a named target, and the mascot. The
// template TutorialOverlay has it all; add the derived view's component to it.
#pragma once

#include "app/ui/onboarding/onboarding_dialogue_view.h"
#include "app/ui/onboarding/overlay_with_cutouts.h"

namespace tessary {

class OnboardingView : public Component {
 public:
  static constexpr Seconds kCutoutFadeTime = 0.4s;

  // Makes the mascot. An override calls this.
  virtual void Setup();
  void DestroyView();

  // Switches the listed components off for as long as the tutorial is active.
  void SetOnboardingActive(bool onboardingActive);
  void SetOverlayActive(bool active);
  void SetDialogueActive(const DialogueViewData& data);
  // Opens the first hole around a target, or closes it. Lengths are in heights of the screen.
  void SetRectTransformActive(bool active, std::string_view rectTransformType, float radius,
                              float padding);

  void Describe(Fields& f) override;

  // A finger came down anywhere.
  Event<> OnAnyClick;

 protected:
  // The target of that name, or null. By default, the active object that is so called.
  virtual RectTransform* GetRectTransform(std::string_view rectTransformType);
  // In the overlay's coordinates, whichever camera or canvas shows the target.
  Vec2 GetNormalizedPositionFromRectTransform(const RectTransform& rect) const;
  Vec2 GetNormalizedSize(const RectTransform& rect) const;
  // Reports a missing overlay.
  bool IsOverlayValid(std::string_view location) const;

  void Update() override;

  Handle<RectTransform> _root;
  Handle<OverlayWithCutouts> _overlay;

 private:
  Handle<SceneObject> _dialogueContainer;
  Handle<OnboardingDialogueView> _dialogueViewTemplate;
  std::vector<Handle<Component>> _disableWhileActive;
  Handle<OnboardingDialogueView> _dialogueView;
};

}  // namespace tessary
