// Two signs that something is on its way: a wave of colour, and dots after a text.
#pragma once

#include "platform/engine/text/text.h"

namespace tessary {

// Sends a wave from the start colour to the end colour round a row or a ring of graphics.
class LoadingIndicatorComponent final : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Update() override;

  std::vector<Handle<Graphic>> _parts;
  Color _startColor;
  Color _endColor;
  float _speed = 1;
  float _offset = 0;
};

// Counts from no dots to three after the text on its object.
class LoadingTextComponent final : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  Seconds _updateRate = 0.4s;
  Handle<Text> _text;
  std::string _originalText;
  Seconds _lastUpdateTime{};
  std::size_t _totalDotsCount = 0;
};

}  // namespace tessary
