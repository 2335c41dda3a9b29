// Moves image bytes over plain HTTP, to and from the addresses that the game server hands out.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "backend/connector/records/key_value.h"
#include "platform/core/net/http_client.h"

namespace tessary::orbell {

struct ImageUpload;
struct UserImageUpload;

struct UserImageGetResult {
  enum class ResultStatus { Found, NotFound, NotModified, Error };

  ResultStatus Status = ResultStatus::Error;
  std::optional<std::string> CacheKey;  // the answer's ETag
  Bytes ProfileImage;
  std::string ErrorMessage;
};

namespace ImageUploadUtils {

// Starts posting a form of the parameters, in order, and then the image.
Task<tessary::HttpResponse> CreateProfileImageUpload(std::string url,
                                                     std::span<const KeyValue> postParameters,
                                                     Bytes image,
                                                     std::shared_ptr<float> progress = nullptr);
Task<tessary::HttpResponse> CreateImageUploadForm(const ImageUpload& upload, Bytes image);

// The caller sends it.
HttpRequest CreateImageGet(std::string url, const std::optional<std::string>& cacheKey);
// Throws std::invalid_argument while the exchange is still running.
UserImageGetResult ParseDoneImageGet(const Task<tessary::HttpResponse>& exchange);

}  // namespace ImageUploadUtils

// The same for the player's own picture.
namespace UserImageUtils {

Task<tessary::HttpResponse> CreateProfileImageUploadForm(const UserImageUpload& upload, Bytes image,
                                                         std::shared_ptr<float> progress = nullptr);
inline constexpr auto& CreateProfileImageGet = ImageUploadUtils::CreateImageGet;
inline constexpr auto& ParseDoneProfileImageGet = ImageUploadUtils::ParseDoneImageGet;

}  // namespace UserImageUtils

}  // namespace tessary::orbell
