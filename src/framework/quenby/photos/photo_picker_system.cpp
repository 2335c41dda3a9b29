/*
 * Turns the image picker's three events into the settling of one promise. _currentPromise is
 * filled only while an opening waits for its answer; success, cancellation and failure each take
 * it out and settle it, and an answer that comes when it is empty is dropped. A chosen file is
 * checked, decoded and resampled before it counts as a success, and the debug entry points end in
 * the same TextureLoaded and Fail.
 */
#include "framework/quenby/photos/photo_picker_system.h"

#include <filesystem>

#include "device/photos/image_picker_utils.h"
#include "foundation/logging/cdebug.h"
#include "framework/quenby/localisation/localisation_system.h"
#include "platform/core/files/file_io.h"
#include "platform/services/photos/image_picker.h"

namespace tessary::quenby {

PhotoPickerSystem::PhotoPickerSystem(ILocalisationSystem& localisation, IImagePicker& imagePicker)
    : _localisation(localisation), _imagePicker(imagePicker) {
  _imagePicker.OnImageChosen.Subscribe(*this, [this](const std::string& path, int orientation) {
    ImagePickerChoseImage(path, orientation);
  });
  _imagePicker.OnError.Subscribe(*this,
                                 [this](const std::string& message) { ImagePickerError(message); });
  _imagePicker.OnCancelled.Subscribe(*this, [this] { ImagePickerCancelled(); });
}

Task<PhotoPickerResult> PhotoPickerSystem::OpenPhotoPicker() {
  // Whoever waited for an earlier opening is not left waiting for ever.
  if (_currentPromise) _currentPromise->Cancel();
  _currentPromise.emplace(*this);
  // Copied before the picker opens: an answer given from inside BrowseImage would empty
  // _currentPromise, and there would be nothing left to return.
  const Promise<PhotoPickerResult> promise = *_currentPromise;
  _imagePicker.BrowseImage();
  return promise;
}

void PhotoPickerSystem::ImagePickerChoseImage(const std::string& path, int orientation) {
  if (path.empty()) return ImagePickerCancelled();
  std::error_code error;
  // With the error code passed in, a path that cannot be examined gives false instead of throwing,
  // and so counts as not found.
  if (!std::filesystem::is_regular_file(path, error)) return Fail(_fileNotFoundKey);

  std::optional<Bitmap> texture;
  // A read or decode that throws leaves texture empty, so it reaches the same refusal below as a
  // file that decodes to nothing.
  try {
    texture = Bitmap::Decode(ReadFileText(path));
  } catch (const std::exception& failure) {
    CDebug::LogError(std::string("ImagePickerError: ") + failure.what());
  }
  // A file that is no picture is refused rather than sent as an empty photo.
  if (!texture || texture->IsEmpty()) return Fail(_genericErrorKey);
  device::ImagePickerUtils::ResampleAndCrop(
      *texture, static_cast<device::PhotoOrientation>(orientation), {TargetWidth, TargetHeight});
  TextureLoaded(std::move(*texture));
}

void PhotoPickerSystem::TextureLoaded(Bitmap texture) {
  if (!_currentPromise) return;
  // The member is emptied before the promise settles, so a waiter that opens the picker again
  // straight away does not have its new promise cleared or find the old one to cancel.
  const Promise<PhotoPickerResult> promise = *std::exchange(_currentPromise, std::nullopt);
  promise.Resolve(PhotoPickerResult{std::move(texture), PhotoPickerStatus::Success});
}

void PhotoPickerSystem::ImagePickerCancelled() {
  if (!_currentPromise) return;
  const Promise<PhotoPickerResult> promise = *std::exchange(_currentPromise, std::nullopt);
  promise.Resolve(PhotoPickerResult{std::nullopt, PhotoPickerStatus::Cancelled});
}

void PhotoPickerSystem::ImagePickerError(const std::string& message) {
  if (message == NoImageSelectedError) return ImagePickerCancelled();
  CDebug::LogError("ImagePickerError: " + message);
  Fail(_genericErrorKey);
}

void PhotoPickerSystem::Fail(const LocalisationKey& key) {
  if (!_currentPromise) return;
  const Promise<PhotoPickerResult> promise = *std::exchange(_currentPromise, std::nullopt);
  // A key without a translation is shown as its own text.
  promise.Reject(PhotoPickerError(_localisation.GetTranslation(key).value_or(key.Value())));
}

void PhotoPickerSystem::OnDebugPhotoSelected(const Bitmap& texture) {
  // ResampleAndCrop changes the bitmap it is given, so the caller's picture is copied first.
  Bitmap copy = texture;
  device::ImagePickerUtils::ResampleAndCrop(copy, device::PhotoOrientation::Up,
                                            {TargetWidth, TargetHeight});
  TextureLoaded(std::move(copy));
}

void PhotoPickerSystem::OnDebugErrorThrown() { Fail(_fileNotFoundKey); }

}  // namespace tessary::quenby
