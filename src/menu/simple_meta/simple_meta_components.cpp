/*
 * Adapts parts of the scene to the Enabled flag of the simple meta's setup. The base class listens
 * to the shared model between OnEnable and OnDisable and hands each config to the subclass's
 * Setup, which makes the one change that the subclass stands for. A component without a model logs
 * an error and stays as it is.
 */
#include "menu/simple_meta/simple_meta_components.h"

#include "platform/core/log/log.h"

namespace tessary::menu {

void SimpleMetaComponent::OnEnable() {
  if (!_simpleMetaModel) {
    return Log::Error("_simpleMetaModel not assigned in object " + Object().Name());
  }
  _simpleMetaModel->OnSimpleMetaSetupUpdated.Subscribe(*this, [this] { TrySetup(); });
  _simpleMetaModel->OnSimpleMetaProgressUpdated.Subscribe(*this, [this] { CoreLevelUpdated(); });
  // Updates raised before this component was enabled are not seen, so the present state is read
  // once here. If there is no config yet, Setup waits for the next setup update.
  TrySetup();
  CoreLevelUpdated();
}

void SimpleMetaComponent::OnDisable() {
  if (!_simpleMetaModel) return;
  _simpleMetaModel->OnSimpleMetaSetupUpdated.Unsubscribe(*this);
  _simpleMetaModel->OnSimpleMetaProgressUpdated.Unsubscribe(*this);
}

void SimpleMetaComponent::TrySetup() {
  if (const auto& config = _simpleMetaModel->GetSetupConfig()) Setup(*config);
}

void SimpleMetaSetActive::Setup(const SimpleMetaSetupConfig& config) {
  // Hiding its own object would disable this component as well, and OnDisable drops the
  // subscriptions, so a later update could not bring the object back. The check only logs; the
  // change below still goes ahead.
  if (_target.Get() == &Object()) {
    Log::Error("Avoid hiding object " + Object().Name() + " this component is placed on");
  }
  _target->SetActive(_activeIfSimpleMeta == config.Enabled);
}

void SimpleMetaSetActive::Describe(Fields& f) {
  SimpleMetaComponent::Describe(f);
  f("Target", _target)("ActiveIfSimpleMeta", _activeIfSimpleMeta);
}

void SimpleMetaSetEnable::Setup(const SimpleMetaSetupConfig& config) {
  _component->SetEnabled(_enabledIfSimpleMeta == config.Enabled);
}

void SimpleMetaSetEnable::Describe(Fields& f) {
  SimpleMetaComponent::Describe(f);
  f("Component", _component)("EnabledIfSimpleMeta", _enabledIfSimpleMeta);
}

void SimpleMetaSetLayoutGroup::Setup(const SimpleMetaSetupConfig& config) {
  _layoutGroup->SetStretchChildren(Orientation::Horizontal,
                                   _controlChildSizeIfSimpleMeta == config.Enabled);
}

void SimpleMetaSetLayoutGroup::Describe(Fields& f) {
  SimpleMetaComponent::Describe(f);
  f("LayoutGroup", _layoutGroup)("ControlChildSizeIfSimpleMeta", _controlChildSizeIfSimpleMeta);
}

void SimpleMetaSetSize::Setup(const SimpleMetaSetupConfig& config) {
  if (config.Enabled) {
    // The size measured in Awake comes back only if its width is above zero: (300, 80) is
    // restored, while (0, 80) leaves the target as it is.
    _target->SetSizeDelta(_sizeDelta);
  } else if (_defaultSizeDelta.x > 0) {
    _target->SetSizeDelta(_defaultSizeDelta);
  }
}

void SimpleMetaSetSize::Describe(Fields& f) {
  SimpleMetaComponent::Describe(f);
  f("Target", _target)("SimpleSize", _sizeDelta);
}

}  // namespace tessary::menu
