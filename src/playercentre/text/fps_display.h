// A label that shows the frames per second, averaged over half a second at a time.
#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/text/text.h"

namespace tessary::playercentre {

class FpsDisplay final : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Start() override;
  void Update() override;

  Seconds _updateInterval = 0.5s;
  double _accum = 0;
  int _frames = 0;
  Seconds _timeLeft{0};
  double _timeScale = 1;
  Handle<Text> _textField;
};

}  // namespace tessary::playercentre
