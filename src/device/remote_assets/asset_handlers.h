// One handler for each kind of remote asset turns bytes into content and back, and the downloader
// fetches the bytes.
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "device/remote_assets/remote_asset.h"
#include "platform/core/async/task.h"

namespace tessary::device {

// What cannot be done throws AssetManagerException.
class AssetHandler {
 public:
  virtual ~AssetHandler() = default;

  virtual RemoteAssetPtr CreateAsset() const = 0;
  virtual void ValidateType(const RemoteAsset& asset) const = 0;
  virtual void Decode(RemoteAsset& asset, ByteView bytes) const = 0;
  // Decodes a download and sets the bytes to keep, which may be none.
  virtual void Receive(RemoteAsset& asset, ByteView body) const = 0;
};

class ImageAssetHandler final : public AssetHandler {
 public:
  // Empty for a format that cannot be written.
  static Bytes Encode(std::string_view fileExtension, const Sprite& texture);

  RemoteAssetPtr CreateAsset() const override { return std::make_shared<ImageAsset>(); }
  void ValidateType(const RemoteAsset& asset) const override;
  void Decode(RemoteAsset& asset, ByteView bytes) const override;
  void Receive(RemoteAsset& asset, ByteView body) const override;
};

class TextAssetHandler : public AssetHandler {
 public:
  RemoteAssetPtr CreateAsset() const override { return std::make_shared<TextAsset>(); }
  void ValidateType(const RemoteAsset& asset) const override;
  void Decode(RemoteAsset& asset, ByteView bytes) const override;
  void Receive(RemoteAsset& asset, ByteView body) const override;
};

using AssetHandlers = std::map<AssetType, std::shared_ptr<const AssetHandler>>;
AssetHandlers CreateAssetHandlers();

class IAssetDownloader {
 public:
  virtual ~IAssetDownloader() = default;
  virtual Task<> Download(RemoteAssetPtr asset, std::shared_ptr<const AssetHandler> handler) = 0;
};

class AssetDownloader final : public IAssetDownloader, public Owner {
 public:
  Task<> Download(RemoteAssetPtr asset, std::shared_ptr<const AssetHandler> handler) override;
};

}  // namespace tessary::device
