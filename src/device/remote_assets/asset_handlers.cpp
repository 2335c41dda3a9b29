/*
 * Turns downloaded or stored bytes into the content of an image or text asset, and chooses which
 * bytes to keep. The downloader checks the asset's type, fetches the body and passes it to
 * Receive, which uses the same Decode as files read from disk. A text keeps the body as it came,
 * while an image is encoded anew.
 */
#include "device/remote_assets/asset_handlers.h"

#include "platform/core/net/http_client.h"

namespace tessary::device {

// The extension must be in lower case and without a dot, as CreateAsset in AssetManagerUtils sets
// it. Images with "tga" or "exr" match neither case, so they can be shown but are not saved.
Bytes ImageAssetHandler::Encode(std::string_view fileExtension, const Sprite& texture) {
  try {
    if (fileExtension == "png") return ToBytes(texture.ToBitmap().EncodePng());
    if (fileExtension == "jpg" || fileExtension == "jpeg")
      return ToBytes(texture.ToBitmap().EncodeJpeg());
  } catch (const std::runtime_error&) {
    // The picture can still be shown; the manager warns that it is not kept.
  }
  return {};
}

void ImageAssetHandler::ValidateType(const RemoteAsset& asset) const {
  // Compares the exact dynamic type, so even a class derived from ImageAsset is refused. The
  // static_casts in Decode and Receive rely on this check.
  if (typeid(asset) != typeid(ImageAsset))
    throw AssetManagerException("asset type must be 'ImageAsset' for class 'ImageAssetHandler'");
}

void ImageAssetHandler::Decode(RemoteAsset& asset, ByteView bytes) const {
  ValidateType(asset);
  const Sprite texture = Sprite::DecodeWhenDrawn(AsText(bytes));
  if (!texture) throw AssetManagerException("The image loader returned false for " + asset.Url);
  static_cast<ImageAsset&>(asset).Texture = texture;
}

void ImageAssetHandler::Receive(RemoteAsset& asset, ByteView body) const {
  try {
    Decode(asset, body);
  } catch (const AssetManagerException&) {
    throw AssetManagerException(
        "Could not get texture content image asset after download finished for url: '" + asset.Url +
        "'");
  }
  asset.Bytes = Encode(asset.FileExtension, static_cast<ImageAsset&>(asset).Texture);
}

void TextAssetHandler::ValidateType(const RemoteAsset& asset) const {
  if (typeid(asset) != typeid(TextAsset))
    throw AssetManagerException("asset type must be 'TextAsset' for class 'TextAssetHandler'");
}

void TextAssetHandler::Decode(RemoteAsset& asset, ByteView bytes) const {
  ValidateType(asset);
  static_cast<TextAsset&>(asset).Text = AsText(bytes);
}

void TextAssetHandler::Receive(RemoteAsset& asset, ByteView body) const {
  Decode(asset, body);
  asset.Bytes.assign(body.begin(), body.end());
}

AssetHandlers CreateAssetHandlers() {
  // CreateAsset in AssetManagerUtils and AssetManagerApi look handlers up with at(), which throws
  // for a missing key, so a new AssetType needs an entry here.
  return {{AssetType::Image, std::make_shared<ImageAssetHandler>()},
          {AssetType::Text, std::make_shared<TextAssetHandler>()}};
}

Task<> AssetDownloader::Download(RemoteAssetPtr asset,
                                 std::shared_ptr<const AssetHandler> handler) {
  // Checked before the request, so a mismatched pair costs no traffic. Both pointers are taken by
  // value, which keeps asset and handler alive across the co_await.
  handler->ValidateType(*asset);
  const HttpResponse response = co_await IHttpClient::Shared().Get(asset->Url);
  if (!response.IsSuccess()) {
    throw AssetManagerException(" Failed to download asset at '" + asset->Url + "' - Error: '" +
                                response.Error + "'");
  }
  handler->Receive(*asset, response.Body);
}

}  // namespace tessary::device
