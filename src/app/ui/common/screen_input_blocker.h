// Swallows every touch while something must not be interrupted. Blocks are counted, so their users
// may overlap; each BlockView needs its RemoveBlock.
#pragma once

#include "foundation/scopes/configurator.h"
#include "platform/engine/assets/asset.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary {

class ScreenInputBlockerView final : public Component {
 public:
  void Show() { _blockerLayer->SetActive(true); }
  void Hide() { _blockerLayer->SetActive(false); }
  void Describe(Fields& f) override;

 private:
  Handle<SceneObject> _blockerLayer;
};

class ScreenInputBlockerConfig final : public Asset {
 public:
  void Describe(Fields& f) override;

  Handle<ScreenInputBlockerView> ViewTemplate;
};

class ScreenInputBlockerController final : public Owner {
 public:
  explicit ScreenInputBlockerController(const ScreenInputBlockerConfig& blockerConfig);

  void BlockView() { Set(_blockCount + 1, _forceAllowInput); }
  void RemoveBlock() { Set(std::max(_blockCount - 1, 0), _forceAllowInput); }
  bool IsInputBlocked() const { return _blockCount > 0; }

  // Lets touches through while the blocks stay counted.
  void ForceAllowInput() { Set(_blockCount, true); }
  void ResetForceAllowInput() { Set(_blockCount, false); }

 private:
  void Set(int blockCount, bool forceAllowInput);

  Handle<ScreenInputBlockerView> _view;
  int _blockCount = 0;
  bool _forceAllowInput = false;
};

class ScreenInputBlockerConfigurator final : public IConfigurator {
 public:
  void Configure(ContainerBuilder& builder) override;
};

}  // namespace tessary
