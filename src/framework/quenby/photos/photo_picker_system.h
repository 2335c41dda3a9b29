// Lets the player choose a photo from the device's gallery for the profile: the picked picture cut
// to its centre and resampled to 256 by 256, a cancellation, or a failure whose message the photo
// screen shows.
#pragma once

#include <optional>

#include "framework/quenby/localisation/localisation_key.h"
#include "platform/core/async/promise.h"
#include "platform/core/lifetime/owner.h"
#include "platform/engine/draw/bitmap.h"

namespace tessary {
class IImagePicker;
}  // namespace tessary

namespace tessary::quenby {

class ILocalisationSystem;

enum class PhotoPickerStatus { Success = 0, Cancelled = 1 };

struct PhotoPickerResult {
  std::optional<Bitmap> Texture;  // none when cancelled
  PhotoPickerStatus Status = PhotoPickerStatus::Cancelled;
};

// A failure whose message is already in the player's language.
class PhotoPickerError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

class IPhotoPickerSystem {
 public:
  virtual ~IPhotoPickerSystem() = default;
  // Opening again before an answer cancels the earlier promise; the answer goes to the new one.
  virtual Task<PhotoPickerResult> OpenPhotoPicker() = 0;
};

class PhotoPickerSystem final : public IPhotoPickerSystem, public Owner {
 public:
  static constexpr std::string_view NoImageSelectedError = "No image selected";
  static constexpr int TargetWidth = 256;
  static constexpr int TargetHeight = 256;

  PhotoPickerSystem(ILocalisationSystem& localisation, IImagePicker& imagePicker);

  Task<PhotoPickerResult> OpenPhotoPicker() override;

  // What a development build's own panel of pictures reports.
  void OnDebugPhotoSelected(const Bitmap& texture);
  void OnDebugErrorThrown();

 private:
  void ImagePickerChoseImage(const std::string& path, int orientation);
  void ImagePickerCancelled();
  void ImagePickerError(const std::string& message);
  void TextureLoaded(Bitmap texture);
  void Fail(const LocalisationKey& key);

  std::optional<Promise<PhotoPickerResult>> _currentPromise;
  ILocalisationSystem& _localisation;
  IImagePicker& _imagePicker;
  LocalisationKey _fileNotFoundKey{"photo_picker_error_not_found"};
  LocalisationKey _genericErrorKey{"photo_picker_error_generic"};
};

}  // namespace tessary::quenby
