/*
 * Decides from the extension in a URL which kind of asset to create, and builds the pattern for
 * stored file names from the same table, so the two agree on what a file type covers. A URL that
 * cannot be served gives an asset with Status Error and a reason instead of an exception.
 */
#include "device/remote_assets/asset_manager_utils.h"

#include <fmt/format.h>

#include "foundation/text/string_extensions.h"
#include "platform/core/text/strings.h"
#include "platform/core/text/unicode.h"

namespace tessary::device {
namespace {

struct Extension {
  AssetType Type;
  std::string_view Name;
};

// The first one that a URL contains decides.
constexpr Extension kExtensions[] = {
    {AssetType::Image, "jpg"}, {AssetType::Image, "jpeg"}, {AssetType::Image, "png"},
    {AssetType::Image, "tga"}, {AssetType::Image, "exr"},  {AssetType::Text, "json"},
    {AssetType::Text, "txt"},  {AssetType::Text, "html"},  {AssetType::Text, "htm"},
    {AssetType::Text, "xml"},  {AssetType::Text, "bytes"}, {AssetType::Text, "csv"},
    {AssetType::Text, "yaml"}, {AssetType::Text, "fnt"},
};

// A value other than the three named here accepts nothing, which is how GetFileNameSearchRegex can
// end up without names.
bool Accepts(FileType fileType, AssetType type) {
  return fileType == FileType::Any ||
         fileType == (type == AssetType::Image ? FileType::Images : FileType::Texts);
}

// The plain base class suits neither handler, so callers must check Status before using one, as
// FindOrLoad does.
RemoteAssetPtr Refused(const std::string& url, std::string reason) {
  auto asset = std::make_shared<RemoteAsset>();
  asset->Url = url;
  asset->Status = AssetStatus::Error;
  asset->ErrorMessage = std::move(reason);
  return asset;
}

}  // namespace

std::string AssetManagerUtils::GetFileNameSearchRegex(FileType fileType) {
  std::vector<std::string_view> names;
  for (const auto& [type, name] : kExtensions) {
    if (Accepts(fileType, type)) names.push_back(name);
  }
  if (names.empty()) {
    throw AssetManagerException(fmt::format("FileNameSearchRegex not handled for fileType '{}",
                                            static_cast<int>(fileType)));
  }
  // For Images this gives [\w-]+\.(jpg|jpeg|png|tga|exr).
  return fmt::format(R"([\w-]+\.({}))", fmt::join(names, "|"));
}

RemoteAssetPtr AssetManagerUtils::CreateAsset(const std::string& url, FileType fileType,
                                              const AssetHandlers& handlers) {
  if (!StringExtensions::IsValidUri(url)) return Refused(url, "url is not valid: '" + url + "'");

  // Only the comparison ignores case. The asset keeps the URL as given, since AssetManagerApi uses
  // it as the key for its cache and listeners.
  const std::string lowerUrl = ToLower(url);
  for (const auto& [type, name] : kExtensions) {
    // The extension may stand anywhere, so "photo.jpeg?v=2" is found as "jpeg". The table's order
    // matters where one name begins another: "page.html" also contains ".htm", so "html" has to
    // come first.
    if (!Accepts(fileType, type) || !Contains(lowerUrl, fmt::format(".{}", name))) continue;
    RemoteAssetPtr asset = handlers.at(type)->CreateAsset();
    asset->Type = type;
    asset->Url = url;
    asset->FileExtension = name;
    return asset;
  }
  return Refused(url, fmt::format("extension in url '{}' is invalid for fileType '{}", url,
                                  EnumName(fileType)));
}

}  // namespace tessary::device
