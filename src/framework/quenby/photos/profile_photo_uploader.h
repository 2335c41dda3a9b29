// Carries the player's picked photo to the backend: asks for upload parameters, posts the photo as
// a form to the address that came back, reports the finished upload, and points the player's
// record at the photo. Failures are logged and end the upload.
#pragma once

#include <memory>
#include <string>

#include "backend/services/user/core_player_data.h"
#include "platform/core/async/task.h"
#include "platform/core/events/event.h"
#include "platform/engine/draw/sprite.h"

namespace tessary::vantor {
class IVantor;
}  // namespace tessary::vantor

namespace tessary::quenby {

class PhotoUploadState {
 public:
  void OnUploadStart(const Bitmap& texture);
  void OnUploadComplete();
  void OnUploadProgressChange(float percent) { UploadProgress = percent; }

  bool IsUploading = false;
  Sprite UploadPreview;  // stays after the upload
  float UploadProgress = 0;
};

class IProfilePhotoUploader {
 public:
  virtual ~IProfilePhotoUploader() = default;

  Event<Sprite> OnPhotoChanged;
  // The name under which the server keeps the photo, and the photo.
  Event<std::string, Sprite> OnUploadComplete;
  Event<vantor::CorePlayerData> OnUpdateUserResponse;
  Event<> OnStateChanged;

  virtual const PhotoUploadState& UploadState() const = 0;
  // A second upload while one runs takes its place.
  virtual void StartUpload(Bitmap texture) = 0;
};

class ProfilePhotoUploader final : public IProfilePhotoUploader, public Owner {
 public:
  explicit ProfilePhotoUploader(vantor::IVantor& vantor) : _vantor(vantor) {}

  const PhotoUploadState& UploadState() const override { return _uploadState; }
  void StartUpload(Bitmap texture) override;

 private:
  Task<> Upload(Bitmap texture);
  Task<> Complete(std::string uploadUrl);
  Task<> UpdatePlayerWithNewUploadUrl(std::string uploadUrl);

  PhotoUploadState _uploadState;
  Bitmap _toUpload;
  std::string _uploadFilename;
  vantor::IVantor& _vantor;
  Task<> _running;
};

}  // namespace tessary::quenby
