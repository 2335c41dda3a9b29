/*
 * Presents a tutorial's steps: it darkens the screen, cuts a hole around a named object and hands
 * the dialogue to the mascot. Setup must run before SetDialogueActive, since it clones the mascot
 * from the template. Targets are measured on the screen and converted into the overlay's units
 * relative to `_root`. A missing overlay or mascot is reported instead of being used.
 */
#include "app/ui/onboarding/onboarding_view.h"

#include "app/ui/common/report_failure.h"
#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/draw/projection.h"
#include "platform/engine/input/input.h"
#include "platform/engine/scene/world.h"
#include "platform/engine/ui/layout/layout.h"

namespace tessary {
namespace {

constexpr Seconds kDarknessFadeTime = 0.3s;

}  // namespace

void OnboardingView::Describe(Fields& f) {
  f("Root", _root)("Overlay", _overlay)("DisableWhileActive", _disableWhileActive);
  f("DialogueContainer", _dialogueContainer)("DialogueViewTemplate", _dialogueViewTemplate);
}

void OnboardingView::Setup() {
  // A repeated call keeps the mascot that is already there.
  if (!_dialogueView) _dialogueView = Clone(*_dialogueViewTemplate, &*_dialogueContainer);
}

void OnboardingView::DestroyView() {
  if (!IsDestroyed()) Object().Destroy();
}

void OnboardingView::Update() {
  if (Input::Current().PointerWentDown()) OnAnyClick.Raise();
}

void OnboardingView::SetOnboardingActive(bool onboardingActive) {
  for (const auto& component : _disableWhileActive) {
    if (component) component->SetEnabled(!onboardingActive);
  }
}

void OnboardingView::SetOverlayActive(bool active) {
  // Comes before the check, so that the listed components are switched back on even when the
  // overlay has gone.
  SetOnboardingActive(active);
  if (!IsOverlayValid("SetOverlayActive")) return;
  // The object must be on for a fade-in to be seen, but may go off only once a fade-out is over.
  if (active) _overlay->Object().SetActive(true);
  _overlay->SetOverlayActive(active, kDarknessFadeTime).OnComplete(*this, [this, active] {
    // Checked again, because the overlay can be destroyed during the fade. If a newer call
    // replaces the fade, this callback does not run and cannot undo that call.
    if (IsOverlayValid("Post SetOverlayActive anim")) _overlay->Object().SetActive(active);
  });
}

void OnboardingView::SetDialogueActive(const DialogueViewData& data) {
  if (!_dialogueView) return ReportFailure("_dialogueView is null in OnboardingView.", this);
  _dialogueView->SetProperties(data);
}

void OnboardingView::SetRectTransformActive(bool active, std::string_view rectTransformType,
                                            float radius, float padding) {
  if (!IsOverlayValid("SetRectTransformActive")) return;
  Vec2 position{0};
  Vec2 size{0};
  // Closing looks up no target: the zero position and size are ignored then, and the hole fades
  // where it is.
  if (const RectTransform* target = active ? GetRectTransform(rectTransformType) : nullptr) {
    // Settles a pending layout first; otherwise the hole would be measured around the target's old
    // place and size.
    Layout::RebuildNow(target->Object());
    position = GetNormalizedPositionFromRectTransform(*target);
    size = GetNormalizedSize(*target);
  }
  _overlay->SetCutoutProperties(CutoutIndex::Cutout0, active, position, size, radius, padding,
                                kCutoutFadeTime);
}

RectTransform* OnboardingView::GetRectTransform(std::string_view rectTransformType) {
  const SceneObject* object = World::Current().FindObject(rectTransformType);
  return object ? &object->GetTransform() : nullptr;
}

Vec2 OnboardingView::GetNormalizedPositionFromRectTransform(const RectTransform& rect) const {
  const Rect root = ScreenRectOf(_root->Object());
  // Both axes are divided by the height, so that a unit is equally long in each. With a root 1000
  // by 2000 centred at (500, 1000), a target centred at (750, 1500) gives (0.625, 0.75).
  return 0.5f + (ScreenRectOf(rect.Object()).Center() - root.Center()) / root.Height();
}

Vec2 OnboardingView::GetNormalizedSize(const RectTransform& rect) const {
  // Halved because the overlay takes the distance from centre to edge: 400 by 200 on a root 2000
  // high gives (0.1, 0.05).
  return 0.5f * ScreenRectOf(rect.Object()).Size() / ScreenRectOf(_root->Object()).Height();
}

bool OnboardingView::IsOverlayValid(std::string_view location) const {
  if (_overlay) return true;
  ReportFailure(fmt::format("_overlay is null in OnboardingView: {}", location), this);
  return false;
}

}  // namespace tessary
