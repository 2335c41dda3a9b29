// Components that adapt the menu's scene to whether the simple meta is on.
#pragma once

#include "menu/simple_meta/simple_meta_model.h"
#include "platform/engine/ui/layout/linear_group.h"

namespace tessary::menu {

// Follows the model for as long as it is enabled.
class SimpleMetaComponent : public Component {
 public:
  void Describe(Fields& f) override { f("SimpleMetaModel", _simpleMetaModel); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Can come several times with the same config, on enabling and on each update, so an override
  // should set a state and not toggle one.
  virtual void Setup(const SimpleMetaSetupConfig& config) = 0;
  // Runs on enabling and after each progress update, even while there is no setup config. It gets
  // no argument, so an override reads the model itself.
  virtual void CoreLevelUpdated() {}

  std::shared_ptr<SimpleMetaModel> _simpleMetaModel;

 private:
  void TrySetup();
};

class SimpleMetaSetActive final : public SimpleMetaComponent {
 public:
  void Describe(Fields& f) override;

 private:
  void Setup(const SimpleMetaSetupConfig& config) override;

  Handle<SceneObject> _target;
  // The value of Enabled for which the target is shown. With false, the target is visible while
  // the simple meta is off and hidden while it is on.
  bool _activeIfSimpleMeta = false;
};

class SimpleMetaSetEnable final : public SimpleMetaComponent {
 public:
  void Describe(Fields& f) override;

 private:
  void Setup(const SimpleMetaSetupConfig& config) override;

  Handle<Component> _component;
  bool _enabledIfSimpleMeta = false;
};

class SimpleMetaSetLayoutGroup final : public SimpleMetaComponent {
 public:
  void Describe(Fields& f) override;

 private:
  void Setup(const SimpleMetaSetupConfig& config) override;

  Handle<Row> _layoutGroup;
  bool _controlChildSizeIfSimpleMeta = false;
};

class SimpleMetaSetSize final : public SimpleMetaComponent {
 public:
  void Describe(Fields& f) override;

 private:
  // Has to run before the first Setup, which may overwrite the size; measured later, the simple
  // size would pass for the default.
  void Awake() override { _defaultSizeDelta = _target->SizeDelta(); }
  void Setup(const SimpleMetaSetupConfig& config) override;

  Handle<RectTransform> _target;
  Vec2 _sizeDelta{0};
  Vec2 _defaultSizeDelta{0};
};

}  // namespace tessary::menu
