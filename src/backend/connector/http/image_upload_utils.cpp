/*
 * Posts pictures as forms, prepares the conditional GETs that fetch them, and sorts a finished GET
 * into found, not modified, not found or error. Both record-taking uploads unpack their address
 * and parameters and end in CreateProfileImageUpload, which sends at once through the shared HTTP
 * client. A download takes three steps: CreateImageGet builds the request, the caller sends it,
 * and ParseDoneImageGet reads the exchange when it is done. The ETag returned with one result
 * serves as the cache key of the next GET.
 */
#include "backend/connector/http/image_upload_utils.h"

#include <fmt/format.h>
#include <stdexcept>

#include "backend/connector/records/image_records.h"
#include "backend/connector/records/user_records.h"

namespace tessary::orbell {

namespace {

constexpr int kStatusFound = 200;
constexpr int kStatusNotModified = 304;
constexpr int kStatusNotFound = 404;

}  // namespace

Task<tessary::HttpResponse> ImageUploadUtils::CreateProfileImageUpload(
    std::string url, std::span<const KeyValue> postParameters, Bytes image,
    std::shared_ptr<float> progress) {
  HttpRequest request{
      .Method = "POST", .Address = std::move(url), .UploadProgress = std::move(progress)};
  for (const KeyValue& parameter : postParameters)
    request.Form.push_back({parameter.Key, ToBytes(parameter.Text())});
  // The image is declared as JPEG whatever its bytes hold, so the caller must supply that format.
  request.Form.push_back({"file", std::move(image), "", "image/jpeg"});
  return IHttpClient::Shared().Send(std::move(request));
}

Task<tessary::HttpResponse> ImageUploadUtils::CreateImageUploadForm(const ImageUpload& upload,
                                                                    Bytes image) {
  return CreateProfileImageUpload(upload.Url, upload.PostParameters, std::move(image));
}

Task<tessary::HttpResponse> UserImageUtils::CreateProfileImageUploadForm(
    const UserImageUpload& upload, Bytes image, std::shared_ptr<float> progress) {
  return ImageUploadUtils::CreateProfileImageUpload(upload.Url, upload.PostParameters,
                                                    std::move(image), std::move(progress));
}

HttpRequest ImageUploadUtils::CreateImageGet(std::string url,
                                             const std::optional<std::string>& cacheKey) {
  HttpRequest request{.Address = std::move(url)};
  // With a key the server may answer 304 instead of repeating the image; without one the request
  // is unconditional.
  if (cacheKey) request.Headers.emplace_back("If-None-Match", *cacheKey);
  return request;
}

UserImageGetResult ImageUploadUtils::ParseDoneImageGet(
    const Task<tessary::HttpResponse>& exchange) {
  using enum UserImageGetResult::ResultStatus;
  if (!exchange.IsDone()) throw std::invalid_argument("the supplied www is not done");
  tessary::HttpResponse answer = exchange.Result();
  // Checked before the status, which means nothing when the network failed.
  if (answer.IsNetworkError())
    return {.Status = Error, .ErrorMessage = "request object had an error: " + answer.Error};
  if (answer.Status == kStatusFound) return {Found, answer.Header("ETag"), std::move(answer.Body)};
  // ProfileImage stays empty here: the caller has to use the copy that belongs to the key it sent.
  if (answer.Status == kStatusNotModified) return {NotModified, answer.Header("ETag")};
  // Only 404 becomes NotFound. Any other status left at this point, such as 204 or 500, becomes
  // Error with a text like "status code 500 returned".
  return {.Status = answer.Status == kStatusNotFound ? NotFound : Error,
          .ErrorMessage = fmt::format("status code {} returned", answer.Status)};
}

}  // namespace tessary::orbell
