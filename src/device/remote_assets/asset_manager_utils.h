// Tells what kind of asset a URL names, by the extension in it.
#pragma once

#include <string>

#include "device/remote_assets/asset_handlers.h"

namespace tessary::device::AssetManagerUtils {

// A pattern for the file names of that type, to be matched without regard to case.
std::string GetFileNameSearchRegex(FileType fileType);

// A URL that is invalid, or has no extension of that type, gives an asset in error.
RemoteAssetPtr CreateAsset(const std::string& url, FileType fileType,
                           const AssetHandlers& handlers);

}  // namespace tessary::device::AssetManagerUtils
