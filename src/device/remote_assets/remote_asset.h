// An image or a text that is named by its URL. Everyone who asks for one URL shares one object,
// which its download changes in place.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/data/enum_names.h"
#include "platform/core/text/bytes.h"
#include "platform/engine/draw/sprite.h"

namespace tessary::device {

enum class AssetType { Undefined, Image, Text };
enum class AssetStatus { Undefined, Downloading, Ready, Error };

// What a manager accepts.
enum class FileType { Any, Images, Texts };
TESSARY_ENUM(FileType, Any, Images, Texts)

class AssetManagerException final : public std::runtime_error {
  using runtime_error::runtime_error;
};

// Plain only when its URL was refused.
struct RemoteAsset {
  virtual ~RemoteAsset() = default;

  AssetType Type = AssetType::Undefined;
  std::string Url;
  std::string FileExtension;  // In lower case, without the dot.
  tessary::Bytes Bytes;       // What a download stores on disk.
  AssetStatus Status = AssetStatus::Undefined;
  std::string ErrorMessage;
};

struct ImageAsset final : RemoteAsset {
  Sprite Texture;
};

struct TextAsset final : RemoteAsset {
  std::string Text;
};

using RemoteAssetPtr = std::shared_ptr<RemoteAsset>;

// Null unless it is a T, and ready.
template <class T>
const T* AsReady(const RemoteAssetPtr& asset) {
  return asset && asset->Status == AssetStatus::Ready ? dynamic_cast<T*>(asset.get()) : nullptr;
}

}  // namespace tessary::device
