/*
 * Runs one photo upload as a chain of coroutines: ask the backend for form parameters, post the
 * photo, confirm the post, then write the address into the player's record. The steps share
 * _uploadState, which listeners can read after each OnStateChanged, and _uploadFilename, which the
 * form step fills and the confirm step uses up. A failure that a step handles is logged and ends
 * the chain there.
 */
#include "framework/quenby/photos/profile_photo_uploader.h"

#include "backend/connector/errors.h"
#include "backend/connector/queue/i_queue_executor.h"
#include "backend/connector/records/user_records.h"
#include "backend/services/client/i_vantor.h"
#include "backend/services/user/i_user_methods.h"
#include "foundation/logging/cdebug.h"
#include "framework/quenby/photos/photo_utils.h"
#include "platform/core/async/waits.h"
#include "platform/core/net/http_client.h"

namespace tessary::quenby {

void PhotoUploadState::OnUploadStart(const Bitmap& texture) {
  UploadProgress = 0;
  IsUploading = true;
  UploadPreview = PhotoUtils::ConvertToSprite(texture);
}

// Also called when the request for parameters fails, so a progress of 1 means that the upload has
// ended, not that it succeeded.
void PhotoUploadState::OnUploadComplete() {
  UploadProgress = 1;
  IsUploading = false;
}

void ProfilePhotoUploader::StartUpload(Bitmap texture) { _running = Upload(std::move(texture)); }

Task<> ProfilePhotoUploader::Upload(Bitmap texture) {
  _toUpload = texture;
  _uploadState.OnUploadStart(texture);
  OnStateChanged.Raise();

  orbell::UserImageUpload upload;
  try {
    upload = co_await _vantor.QueueExecutor().Send(orbell::RequestUserImageUpload{});
  } catch (const std::exception& error) {
    CDebug::LogError(std::string("Orbell Error occurred while uploading image: ") + error.what());
    _uploadState.OnUploadComplete();
    OnStateChanged.Raise();
    co_return;
  }

  const std::string bytes = PhotoUtils::TextureToBytes(texture);
  HttpRequest request{
      .Method = "POST", .Address = upload.Url, .UploadProgress = std::make_shared<float>(0.0f)};
  for (const orbell::KeyValue& parameter : upload.PostParameters) {
    if (parameter.Key == "key") {
      const std::string value = parameter.Text();
      // Keeps what follows the last slash: "a/b/c.jpg" gives "c.jpg". Without a slash rfind
      // returns npos, and npos + 1 wraps to 0, so the whole value is kept.
      _uploadFilename = value.substr(value.rfind('/') + 1);
    }
    request.Form.push_back({parameter.Key, ToBytes(parameter.Text())});
  }
  request.Form.push_back(
      {"file", Bytes(bytes.begin(), bytes.end()), "profile_image.jpg", "image/jpeg"});

  // The request is moved into Send next, so the shared progress counter has to be copied out first
  // for the loop to read.
  const std::shared_ptr<float> progress = request.UploadProgress;
  const Task<HttpResponse> post = IHttpClient::Shared().Send(std::move(request));
  while (post.IsPending()) {
    _uploadState.OnUploadProgressChange(*progress);
    OnStateChanged.Raise();
    co_await NextFrame();
  }
  // Comes before the response is checked, so a refused post ends the uploading state too;
  // OnPhotoChanged is raised only after a success.
  _uploadState.OnUploadComplete();
  OnStateChanged.Raise();

  const HttpResponse response = post.Result();
  if (!response.IsSuccess()) {
    CDebug::LogError("Image upload was not a success! MotorWebRequest.Error: " +
                     (response.Error.empty() ? std::to_string(response.Status) : response.Error));
    co_return;
  }
  OnPhotoChanged.Raise(_uploadState.UploadPreview);
  co_await Complete(upload.Url);
}

Task<> ProfilePhotoUploader::Complete(std::string uploadUrl) {
  try {
    co_await _vantor.QueueExecutor().Send(orbell::RequestUserImageUploadComplete{});
  } catch (const orbell::ServerError& error) {
    // A server error is logged with its ServerMessage in place of what().
    CDebug::LogError("Error while completing the upload request! " + error.ServerMessage);
    co_return;
  } catch (const std::exception& error) {
    CDebug::LogError(std::string("Error while completing the upload request! ") + error.what());
    co_return;
  }
  // Empty when the parameters had no "key" entry: no finished upload is reported then, but the
  // record is still updated. Clearing it keeps this name out of the next upload's report.
  if (!_uploadFilename.empty()) {
    OnUploadComplete.Raise(_uploadFilename, _uploadState.UploadPreview);
    _uploadFilename.clear();
  }
  co_await UpdatePlayerWithNewUploadUrl(std::move(uploadUrl));
}

Task<> ProfilePhotoUploader::UpdatePlayerWithNewUploadUrl(std::string uploadUrl) {
  JsonObject changes;
  changes["applicationAvatarUrl"] = uploadUrl;
  changes["avatarId2"] = 1;
  try {
    auto* userMethods = _vantor.Get<vantor::IUserMethods>();
    // Thrown inside the try, so a missing service ends in the same log as a failed request.
    if (!userMethods) throw std::logic_error("the client has no user methods");
    const vantor::CorePlayerData updated = co_await userMethods->RequestUpdateUser(changes);
    if (updated.UserId == 0) {
      CDebug::LogError("Requested the player to update but got no response!");
      co_return;
    }
    OnUpdateUserResponse.Raise(updated);
  } catch (const std::exception& error) {
    CDebug::LogError(
        std::string("Exception occurred while updating the User after a photo upload: ") +
        error.what());
  }
}

}  // namespace tessary::quenby
