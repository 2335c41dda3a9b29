/*
 * Shows, moves and fades the mascot and its speech bubble. SetProperties passes one step's data to
 * the four setters, which can also be called alone. The container's fade, the bubble's animation
 * and the move each have their own tween, killed before its successor starts, so a new step can
 * interrupt any of them halfway.
 */
#include "app/ui/onboarding/onboarding_dialogue_view.h"

#include "platform/engine/assets/engine_fields.h"

namespace tessary {
namespace {

constexpr Seconds kFadeTime = 0.25s;
constexpr Seconds kMoveTime = 0.6s;
constexpr float kMoveOvershoot = 1;
// The shares of the parent's height that the mascot can travel from the middle.
constexpr float kReachDown = 0.5f;
constexpr float kReachUp = 0.35f;

// Scale and alpha run side by side with their own times. In both motions the alpha is done after
// 80% of the scale's time, as in 0.32 s of 0.4 s.
struct BubbleMotion {
  float Scale;
  Seconds ScaleTime;
  Ease ScaleEase;
  float Alpha;
  Seconds FadeTime;
  Ease FadeEase;
};
constexpr BubbleMotion kGrow{1, 0.4s, Ease::OutBack, 1, 0.32s, Ease::OutCubic};
constexpr BubbleMotion kShrink{0.75f, 0.18s, Ease::InCubic, 0, 0.144s, Ease::InCubic};

}  // namespace

void OnboardingDialogueView::Describe(Fields& f) {
  f("CharacterAndText", _characterAndText)("CharacterImage", _characterImage);
  f("ContainerGroup", _containerGroup)("BubbleGroup", _bubbleGroup)("TextLabel", _text);
}

void OnboardingDialogueView::SetProperties(const DialogueViewData& data) {
  if (IsDestroyed()) return;
  SetActive(data.Active);
  SetDialogueText(data.Text);
  SetPosition(data.Position, data.Active);
  SetCharacterSprite(data.CharacterSprite, data.CharacterScale);
}

// Goes by what was last asked, so that a step shown during the fade-out is not hidden by its end.
void OnboardingDialogueView::SetActive(bool active) {
  if (std::exchange(_active, active) == active) return;
  // Leaves the alpha at 0, so that a SetDialogueText right after this grows the new text at once
  // instead of shrinking an old one first.
  if (active) HideSpeechBubble();
  _characterAndText->Object().SetActive(true);
  // Killing a fade-out also drops its OnComplete, which would otherwise switch the object off
  // during the new fade-in.
  _containerFade.Kill();
  _containerFade = Tween::Fade(_containerGroup, active ? 1 : 0, kFadeTime);
  if (active) return;
  _containerFade.OnComplete(*this, [this] {
    _characterAndText->Object().SetActive(false);
    HideSpeechBubble();
  });
}

void OnboardingDialogueView::SetDialogueText(std::string text) {
  if (text.empty()) return HideSpeechBubble();
  // The closure owns the text, because it may run only after this call has returned.
  const auto grow = [this, text = std::move(text)] {
    SetText(text);
    ShowSpeechBubble(true);
  };
  if (_bubbleGroup->Alpha() == 0) return grow();
  // The old text stays until the bubble has shrunk away. Another call in the meantime kills this
  // shrink together with its `grow`, so only the latest text appears.
  ShowSpeechBubble(false).OnComplete(*this, grow);
}

Tween OnboardingDialogueView::ShowSpeechBubble(bool show) {
  const BubbleMotion& to = show ? kGrow : kShrink;
  _bubbleAnimation.Kill();
  return _bubbleAnimation =
             Sequence(this)
                 .Append(Tween::Scale(_bubbleGroup, to.Scale, to.ScaleTime).With(to.ScaleEase))
                 .Join(Tween::Fade(_bubbleGroup, to.Alpha, to.FadeTime).With(to.FadeEase));
}

void OnboardingDialogueView::HideSpeechBubble() {
  _bubbleAnimation.Kill();
  _bubbleGroup->SetAlpha(0);
  // The same state that a finished shrink leaves, so the next growth starts from 0.75 either way.
  _bubbleGroup->GetTransform().SetLocalScale(kShrink.Scale);
}

void OnboardingDialogueView::SetPosition(float position, bool active) {
  // A step that hides the mascot must not move it during the fade-out. `_position` is empty at
  // first, so the first active step is applied even when it asks for 0.
  if (!active || _position == position) return;
  _position = position;
  const float room = _characterAndText->Object().Parent()->GetTransform().Size().y;
  const float half = _characterAndText->Size().y / 2;
  // Half the mascot's height keeps its edge, not its centre, at the limit. With a parent 1000 high
  // and a mascot 200 high, -1 gives -500 + 100 = -400 and 1 gives 350 - 100 = 250; 0 is the
  // middle.
  float y = 0;
  if (position < 0) y = position * kReachDown * room + half;
  if (position > 0) y = position * kReachUp * room - half;
  _move.Kill();
  _move = Tween::AnchoredMove(_characterAndText, Axis::Y, y, kMoveTime)
              .With(Ease::OutBack, kMoveOvershoot);
}

void OnboardingDialogueView::SetCharacterSprite(Sprite sprite, float scale) {
  if (!sprite) return;
  _characterImage->SetSprite(std::move(sprite));
  _characterImage->GetTransform().SetLocalScale(scale);
}

}  // namespace tessary
