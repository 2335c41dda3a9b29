// A small pop-up that grows out of a point, stays a moment and shrinks away by itself. The template
// Tooltip is one in the game's look.
#pragma once

#include "app/ui/common/trigger_components.h"
#include "platform/engine/draw/camera.h"

namespace tessary {

class SpeechBubble : public Component {
 public:
  // Sets the text, and closes the bubble without animation.
  void Setup(std::string text);
  // These two do nothing during an animation, which Toggle and Animate cut off.
  void Show();
  void Hide();
  virtual void Toggle() { Animate(!_shown); }
  void Animate(bool show);
  void KillTweens();

  void SetFullScaleValue(float scale) { _fullScaleValue = scale; }
  // Where anything other than a text goes.
  SceneObject* Content() const { return _content.Get(); }
  bool SpeechBubbleIsNull() const { return IsDestroyed() || !_bubbleTransform; }

  void Describe(Fields& f) override;

 protected:
  void Awake() override;
  void OnDestroy() override { KillTweens(); }

  Handle<RectTransform> _bubbleTransform;
  float _fullScaleValue = 1;

 private:
  void OnScaled();
  void CloseAfter(Seconds delay);

  Handle<Text> _text;
  Handle<SceneObject> _content;
  Seconds _openAnimationDuration = 0.25s;
  Seconds _hideAnimationDuration = 0.2s;
  Seconds _animationDelayShow = 0.3s;
  Seconds _animationDelayClose = 0s;

  bool _shown = false;
  bool _isAnimating = false;
  Tween _scaleTween;
  Tween _delayTween;
};

// For a scene seen through a camera: it shifts its text area inwards at the screen's edges.
class DynamicSpeechBubble final : public SpeechBubble {
 public:
  // Without a camera, whatever shows the bubble counts.
  void Setup(std::string text, Camera* camera);
  void Toggle() override;

  void Describe(Fields& f) override;

 private:
  void KeepOnScreen();
  // The way back onto the screen: 1 from the left, -1 from the right, 0 for an edge that is on it.
  int ScreenOffsetDirection(const RectTransform& edge) const;

  Handle<RectTransform> _leftSide;
  Handle<RectTransform> _rightSide;
  Handle<RectTransform> _textAreaTransform;
  float _offsetBy = 1;
  std::uint32_t _layer = 0;  // A mask.
  Handle<Camera> _camera;
};

class SpeechBubbleButton final : public ButtonListener {
 public:
  void Describe(Fields& f) override;

 private:
  void OnClick() override;

  Handle<SpeechBubble> _bubble;
};

}  // namespace tessary
