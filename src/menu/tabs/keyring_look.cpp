#include "menu/tabs/keyring_look.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "app/game/pre_game/pre_game_model.h"
#include "app/shell/currencies/currency_models.h"
#include "app/shell/time/time_utility.h"

namespace tessary::menu {
namespace {

void SetActive(const Handle<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

bool KeyringLook::Show(const KeyringCurrencyModel& keyring, const PreGameModel& preGame,
                       Text* label) {
  const std::optional<DateTime> end = keyring.GetUnlimitedSupplyEndTime();
  // A supply that ends this very moment counts as over, as it does for the countdown, whose end
  // shows this again.
  const bool running = end && *end > TimeUtility::GetCurrentServerTime();
  SetActive(Keyring, running);
  SetActive(TimerLayout, running);
  SetActive(KeyringGlow, running);
  SetActive(ButtonBorder, !running);
  SetActive(Shadow, !running);
  KeepClear(label, running);
  if (!running) {
    if (KeyringPs) KeyringPs->Stop();
    return false;
  }
  if (KeyringPs) KeyringPs->Play();
  if (TimerLabel) {
    TimerLabel->Initialize(*end, LabelTimer::Format::DoubleDigit);
    TimerLabel->StartTimer();
  }
  if (KeyringMultiplier) {
    const std::optional<PreGameTierData> tier = preGame.GetCurrentTierData();
    const int multiplier = tier ? tier->Reward.Multiplier : 1;
    KeyringMultiplier->SetText(fmt::format(" x{}", 2 * multiplier));
  }
  return true;
}

// A long label, such as the Spanish "Nueva partida", would otherwise run under the keyring; it
// shrinks to the room that is left instead.
void KeyringLook::KeepClear(Text* label, bool running) {
  if (!label || !Keyring) return;
  RectTransform& rect = label->GetTransform();
  if (!running) {
    if (_labelInset)
      rect.SetOffsetMin({*std::exchange(_labelInset, std::nullopt), rect.OffsetMin().y});
    return;
  }
  const SceneObject* parent = label->Object().Parent();
  if (!parent) return;
  const RectTransform& area = parent->GetTransform();
  const float scale = area.WorldScale().x;
  if (scale <= 0) return;
  const float beside = (Keyring->GetTransform().WorldRect().Max.x - area.WorldRect().Min.x) / scale;
  if (!_labelInset) _labelInset = rect.OffsetMin().x;
  rect.SetOffsetMin({std::max(*_labelInset, beside), rect.OffsetMin().y});
}

void KeyringLook::Describe(Fields& f) {
  f("Keyring", Keyring)("KeyringMultiplier", KeyringMultiplier);
  f("TimerLayout", TimerLayout)("TimerLabel", TimerLabel)("KeyringPs", KeyringPs);
  f("ButtonBorder", ButtonBorder)("KeyringGlow", KeyringGlow)("Shadow", Shadow);
}

}  // namespace tessary::menu
