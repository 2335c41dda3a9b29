// Drives the profile photo screen: opens the gallery, shows its error, starts the upload of the
// picked photo and shows the upload's progress.
#pragma once

#include "framework/quenby/actions/action.h"
#include "framework/quenby/models/model.h"
#include "framework/quenby/photos/photo_picker_system.h"
#include "framework/quenby/photos/profile_photo_system.h"
#include "framework/quenby/services/service_base.h"

namespace tessary::quenby {

class ProfilePhotoModel final : public Model {
 public:
  Observable<bool> IsUploading{*this, "IsUploading"};
  Observable<float> UploadPercent{*this, "UploadPercent"};
  Observable<Sprite> SpriteToUpload{*this, "SpriteToUpload"};
  Observable<bool> IsPickerOpen{*this, "IsPickerOpen"};
  Observable<bool> HasPickerError{*this, "HasPickerError"};
  Observable<std::string> PickerErrorMessage{*this, "PickerErrorMessage"};
};

class ProfilePhotoService final : public DataService<> {
 public:
  void Inject(Container& container) override;
  // Refreshed from the upload's state first.
  ModelPtr GetModel() override;

  void RefreshModel();
  // Clears the upload and the error; the picker's flag stays.
  void ResetModel();
  // Ends with the picker's answer, or with none after a failure, which the model then shows.
  Task<std::optional<PhotoPickerResult>> OpenPhotoPicker();
  void BeginUploadingTexture(Bitmap texture);

 private:
  void Initialize() override;

  IProfilePhotoSystem* _system = nullptr;
  IPhotoPickerSystem* _photoPickerSystem = nullptr;
  std::shared_ptr<ProfilePhotoModel> _model = std::make_shared<ProfilePhotoModel>();
};

class ResetModelAction final : public ControllerAction<> {
 public:
  void Describe(Fields& f) override;

 private:
  Task<> Execute(Context context) override;

  std::shared_ptr<ProfilePhotoService> _profilePhotoService;
};

// Opens the gallery and uploads what the player picks.
class SelectFromPickerAction final : public ControllerAction<> {
 public:
  void Describe(Fields& f) override;

 private:
  Task<> Execute(Context context) override;

  std::shared_ptr<ProfilePhotoService> _profilePhotoService;
};

}  // namespace tessary::quenby
