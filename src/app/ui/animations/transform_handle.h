// Named places on screen, such as the counter of a currency. Whoever shows the place registers with
// its handle, and whatever flies there asks the handle where that is.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/assets/asset.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary {

class TransformTarget;

class TransformHandle final : public Asset {
 public:
  // The one object that everyone who names this key shares.
  static TransformHandle& GetInstance(std::string_view key);

  // The registered target, else the default one, else the backup's. Null, with an error, if none.
  TransformTarget* Target() const;

  void RegisterTarget(TransformTarget& target);
  // Does nothing if another has been registered since.
  void UnregisterTarget(const TransformTarget& target);
  void RegisterDefaultTarget(TransformTarget& target);

  void Describe(Fields& f) override { f("BackupHandle", _backupHandle); }

 private:
  std::shared_ptr<TransformHandle> _backupHandle;
  Handle<TransformTarget> _target;
  Handle<TransformTarget> _defaultTarget;
};

class TransformTarget final : public Component {
 public:
  RectTransform& TargetTransform() const { return GetTransform(); }

  void Describe(Fields& f) override { f("DefaultHandles", _defaultHandles); }

 private:
  void OnEnable() override;

  std::vector<std::shared_ptr<TransformHandle>> _defaultHandles;
};

}  // namespace tessary
