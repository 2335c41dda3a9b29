// How a play button shows a running keyring: its timer, its glow and particles, and the multiplier
// that it gives the next game's reward, in place of the button's plain border and shadow. The
// home screen's and the games' tab's play buttons both carry one.
#pragma once

#include <optional>

#include "app/shell/widgets/label_timer.h"
#include "platform/engine/draw/particles.h"
#include "platform/engine/text/text.h"

namespace tessary {
struct KeyringCurrencyModel;
class PreGameModel;
}  // namespace tessary

namespace tessary::menu {

struct KeyringLook {
  Handle<SceneObject> Keyring;
  Handle<Text> KeyringMultiplier;
  Handle<SceneObject> TimerLayout;
  Handle<LabelTimer> TimerLabel;
  Handle<Particles> KeyringPs;
  Handle<SceneObject> ButtonBorder;
  Handle<SceneObject> KeyringGlow;
  Handle<SceneObject> Shadow;

  // Shows the keyring while one runs, else the plain button; tells whether one runs. While it
  // runs, the button's label keeps to the part of the button beside it.
  bool Show(const KeyringCurrencyModel& keyring, const PreGameModel& preGame, Text* label);
  // The button's fields that name these parts.
  void Describe(Fields& f);

 private:
  void KeepClear(Text* label, bool running);

  // The label's left inset as authored, once the keyring has moved it.
  std::optional<float> _labelInset;
};

}  // namespace tessary::menu
