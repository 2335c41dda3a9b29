// Where one remote asset manager keeps its files, how many, and of which kind.
#pragma once

#include <filesystem>
#include <string>

#include "device/remote_assets/remote_asset.h"
#include "platform/core/data/fields.h"
#include "platform/engine/assets/asset.h"

namespace tessary::device {

class AssetManagerConfig final : public Asset {
 public:
  // Below the data directory.
  std::filesystem::path AssetManagerPath() const {
    return std::filesystem::path("Assets") / Folder;
  }

  void Describe(Fields& f) override {
    f("Folder", Folder)("MaxFiles", MaxFiles)("MinDaysForDeletion", MinDaysForDeletion);
    f("FileType", FileType);
  }

  std::string Folder;
  int MaxFiles = 30;
  // How long a file that is no longer wanted is spared, by a store that spares any.
  int MinDaysForDeletion = 0;
  device::FileType FileType = FileType::Images;
};

}  // namespace tessary::device
