/*
 * Resolves a shared key to the object that currently stands for a place. Targets are registered by
 * callers, or become the default of the handles they list when they are enabled. A lookup falls
 * back from the first kind to the second, and then to another handle.
 */
#include "app/ui/animations/transform_handle.h"

#include "foundation/logging/cdebug.h"
#include "platform/engine/assets/asset_catalog.h"

namespace tessary {

TransformHandle& TransformHandle::GetInstance(std::string_view key) {
  return *AssetCatalog::Current().Load<TransformHandle>(key);
}

TransformTarget* TransformHandle::Target() const {
  if (_target) return _target.Get();
  if (_defaultTarget) return _defaultTarget.Get();
  // The backup runs the same search and logs its own failure, so a chain of backups must end and
  // not loop.
  if (TransformTarget* backup = _backupHandle ? _backupHandle->Target() : nullptr) return backup;
  CDebug::LogError("No available target for " + AssetName(), this);
  return nullptr;
}

void TransformHandle::RegisterTarget(TransformTarget& target) { _target = target; }

void TransformHandle::UnregisterTarget(const TransformTarget& target) {
  if (_target.Get() == &target) _target.Reset();
}

void TransformHandle::RegisterDefaultTarget(TransformTarget& target) { _defaultTarget = target; }

void TransformTarget::OnEnable() {
  for (const auto& handle : _defaultHandles) handle->RegisterDefaultTarget(*this);
}

}  // namespace tessary
