/*
 * Averages the rates of single frames until a countdown runs out, then writes the mean to a label
 * and starts afresh.
 */
#include "playercentre/text/fps_display.h"

#include "platform/core/async/main_loop.h"
#include "platform/engine/assets/engine_fields.h"

namespace tessary::playercentre {

void FpsDisplay::Describe(Fields& f) {
  f("UpdateInterval", _updateInterval)("TextField", _textField);
}

void FpsDisplay::Start() {
  _timeLeft = _updateInterval;
  _timeScale = MainLoop::Current().TimeScale();
}

void FpsDisplay::Update() {
  const Seconds frame = MainLoop::Current().DeltaTime();
  // A frame without duration would divide by zero below.
  if (frame <= Seconds{0}) return;
  _timeLeft -= frame;
  _accum += _timeScale / frame.count();
  ++_frames;
  if (_timeLeft > Seconds{0}) return;
  // At least one frame is counted by now. At a time scale of 1, rates of 50 and 70 show as "60.0".
  if (_textField) _textField->SetText(fmt::format("{:.1f}", _accum / _frames));
  _accum = 0;
  _frames = 0;
  _timeLeft = _updateInterval;
}

}  // namespace tessary::playercentre
