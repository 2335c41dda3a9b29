// The desktop's gallery: a sheet of the pictures in the player's pictures folder (XDG_PICTURES_DIR,
// else the home folder), newest first.
#pragma once

#include <filesystem>
#include <vector>

#include "platform/core/lifetime/owner.h"
#include "platform/services/photos/image_picker.h"

namespace tessary {

class DesktopImagePicker final : public IImagePicker, public Owner {
 public:
  static constexpr std::size_t kPicturesShown = 12;

  void BrowseImage() override;

  // The folder whose pictures are offered.
  static std::filesystem::path PicturesFolder();
  // Its PNG and JPEG files, newest first, at most kPicturesShown.
  static std::vector<std::filesystem::path> Pictures(const std::filesystem::path& folder);
  // How a JPEG's camera says the picture is turned; 0 when it does not say.
  static int OrientationOf(std::string_view jpeg);

 private:
  Task<> Show();
};

}  // namespace tessary
