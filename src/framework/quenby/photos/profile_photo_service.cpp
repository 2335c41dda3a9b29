/*
 * Keeps one model in step with two sources: the upload state, copied over whenever the photo
 * system reports a change or the model is asked for, and the picker, whose flags are set around
 * each opening. The actions at the end call the service, and a successful pick goes from the
 * picker to the photo system as a bitmap. Inject must run before the other methods, which use the
 * pointers it fills.
 */
#include "framework/quenby/photos/profile_photo_service.h"

namespace tessary::quenby {
namespace {

void SetText(Observable<std::string>& property, std::string value) {
  if (property() != value) property = std::move(value);
}

}  // namespace

void ProfilePhotoService::Inject(Container& container) {
  container.Fill(_system, _photoPickerSystem);
}

void ProfilePhotoService::Initialize() {
  _system->OnStateChanged.Subscribe(*this, [this] { RefreshModel(); });
}

ModelPtr ProfilePhotoService::GetModel() {
  RefreshModel();
  return _model;
}

void ProfilePhotoService::RefreshModel() {
  const PhotoUploadState& state = _system->UploadState();
  _model->SpriteToUpload = state.UploadPreview;
  _model->IsUploading = state.IsUploading;
  _model->UploadPercent = state.UploadProgress;
}

// Only the model is cleared. The photo system keeps its state, which the next RefreshModel copies
// back.
void ProfilePhotoService::ResetModel() {
  _model->IsUploading = false;
  _model->UploadPercent = 0.0f;
  _model->SpriteToUpload = Sprite();
  _model->HasPickerError = false;
  SetText(_model->PickerErrorMessage, "");
}

Task<std::optional<PhotoPickerResult>> ProfilePhotoService::OpenPhotoPicker() {
  _model->IsPickerOpen = true;
  _model->HasPickerError = false;
  SetText(_model->PickerErrorMessage, "");
  std::optional<PhotoPickerResult> result;
  try {
    result = co_await _photoPickerSystem->OpenPhotoPicker();
  } catch (const OperationCanceled&) {
    // A newer opening took this one's place, and the flags are its own now.
    throw;
  } catch (const std::exception& failure) {
    // The text is set before the flag, so whatever reacts to HasPickerError finds the new message.
    SetText(_model->PickerErrorMessage, failure.what());
    _model->IsPickerOpen = false;
    _model->HasPickerError = true;
    co_return std::nullopt;
  }
  _model->IsPickerOpen = false;
  co_return result;
}

void ProfilePhotoService::BeginUploadingTexture(Bitmap texture) {
  _system->BeginUploadingTexture(std::move(texture));
}

void ResetModelAction::Describe(Fields& f) {
  ControllerAction<>::Describe(f);
  f("ProfilePhotoService", _profilePhotoService);
}

Task<> ResetModelAction::Execute(Context /*context*/) {
  _profilePhotoService->ResetModel();
  return {};
}

void SelectFromPickerAction::Describe(Fields& f) {
  ControllerAction<>::Describe(f);
  f("ProfilePhotoService", _profilePhotoService);
}

Task<> SelectFromPickerAction::Execute(Context /*context*/) {
  // The local pointer keeps the service alive across the wait, even if the action is gone by then.
  const std::shared_ptr<ProfilePhotoService> service = _profilePhotoService;
  const std::optional<PhotoPickerResult> result = co_await service->OpenPhotoPicker();
  if (result && result->Status == PhotoPickerStatus::Success && result->Texture)
    service->BeginUploadingTexture(*result->Texture);
}

}  // namespace tessary::quenby
