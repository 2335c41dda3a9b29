// The row of boosters in the pre-game popup.
#pragma once

#include "app/game/pre_game/pre_game_model.h"
#include "app/shell/widgets/label_timer.h"
#include "app/ui/common/ui_button.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/text/text.h"

namespace tessary {

// One booster: locked, unlimited for a while, chosen, in stock, or to be bought.
class PreGameBoosterItemView final : public Component {
 public:
  void Setup(const PreGameModel& model, const puzzle::BoosterDefinition& booster);
  void Describe(Fields& f) override;

  // With the sound of the change; none when there is nothing to choose from.
  Event<const puzzle::BoosterDefinition&, device::Sound> OnClicked;

 private:
  void Awake() override;
  void UpdateVisuals();
  void Click();

  Handle<UIButton> _button;
  Handle<Image> _icon;
  Handle<Text> _unlockLevel;
  Handle<Text> _count;
  Handle<LabelTimer> _unlimitedTimer;
  Handle<SceneObject> _locked;
  Handle<SceneObject> _selected;
  Handle<SceneObject> _hasBoosters;
  Handle<SceneObject> _noBoosters;
  device::Sound _selectSound;
  device::Sound _deselectSound;

  const PreGameModel* _model = nullptr;
  const puzzle::BoosterDefinition* _booster = nullptr;
};

class PreGameBoosterView final : public Component {
 public:
  // Items beyond the boosters on offer are hidden.
  void UpdateBoosters(const PreGameModel& model);
  const std::vector<Handle<PreGameBoosterItemView>>& Items() const { return _items; }
  Event<>& OnInfoClicked() const { return _infoButton->OnButtonClick; }
  void Describe(Fields& f) override { f("Items", _items)("InfoButton", _infoButton); }

 private:
  std::vector<Handle<PreGameBoosterItemView>> _items;
  Handle<UIButton> _infoButton;
};

}  // namespace tessary
