// A configuration asset: an object made once from a file of its own and shared by all who name its
// key. A field of type std::shared_ptr<SomeAsset> is authored as that key.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/scene/authored.h"

namespace tessary {

class Asset : public Authored, public std::enable_shared_from_this<Asset> {
 public:
  // The file's name without folder and extension; empty for an asset that was made in code.
  const std::string& AssetName() const { return _assetName; }

 protected:
  // Once, when every field is set. Throwing rejects the file.
  virtual void OnLoaded() {}

 private:
  friend class FieldReader;

  std::string _assetName;
};

}  // namespace tessary
