// The mascot with its speech bubble.
#pragma once

#include "platform/engine/animation/tween.h"
#include "platform/engine/draw/canvas_group.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/text/text.h"

namespace tessary {

struct DialogueViewData {
  bool Active = false;
  float Position = 0;      // From -1 at the bottom to 1 at the top.
  std::string Text;        // Empty hides the bubble.
  Sprite CharacterSprite;  // Empty keeps the present one, and its scale.
  float CharacterScale = 0;
};

class OnboardingDialogueView final : public Component {
 public:
  void SetProperties(const DialogueViewData& data);
  void SetActive(bool active);
  // A bubble that is showing shrinks, and grows again with the new text.
  void SetDialogueText(std::string text);
  void SetText(std::string text) { _text->SetText(std::move(text)); }
  Tween ShowSpeechBubble(bool show);
  void SetPosition(float position, bool active);
  void SetCharacterSprite(Sprite sprite, float scale);

  void Describe(Fields& f) override;

 private:
  void HideSpeechBubble();

  Handle<RectTransform> _characterAndText;
  Handle<CanvasGroup> _containerGroup;
  Handle<CanvasGroup> _bubbleGroup;
  Handle<Text> _text;
  Handle<Image> _characterImage;

  bool _active = false;
  std::optional<float> _position;
  Tween _containerFade;
  Tween _bubbleAnimation;
  Tween _move;
};

}  // namespace tessary
