/*
 * Sends an image upload form and conditional image reads to a real HTTP server on the loopback.
 * The upload route echoes what it got, and the image route honours an entity tag, so the cache key
 * of the first read decides the outcome of the second.
 */
#include <httplib.h>

#include "backend/connector/http/image_upload_utils.h"
#include "backend/connector/records/image_records.h"
#include "platform/core/support/loop_test.h"
#include "platform/core/support/loopback_server.h"

namespace tessary::orbell {
namespace {

using ImageUploadTest = LoopTest;
using enum UserImageGetResult::ResultStatus;

void AddImageRoutes(httplib::Server& routes) {
  routes.Post("/upload", [](const httplib::Request& request, httplib::Response& response) {
    const auto file = request.get_file_value("file");
    // Policy, content type and content come back in one line, so a single comparison covers the
    // whole form, including the JPEG type the caller never passed.
    response.body =
        request.get_file_value("policy").content + " " + file.content_type + " " + file.content;
  });
  routes.Get("/image", [](const httplib::Request& request, httplib::Response& response) {
    response.set_header("ETag", "v1");
    if (request.get_header_value("If-None-Match") == "v1") {
      response.status = 304;
    } else {
      response.body = "pixels";
    }
  });
}

TEST_F(ImageUploadTest, PostsAFormAndReadsAnImageOnlyWhenItChanged) {
  const LoopbackServer server(AddImageRoutes);
  const ImageUpload upload{.Url = server.Address("/upload"), .PostParameters = {{"policy", "p"}}};
  EXPECT_EQ(Await(ImageUploadUtils::CreateImageUploadForm(upload, ToBytes("pixels"))).Text(),
            "p image/jpeg pixels");

  const auto get = [&](std::string_view path, const std::optional<std::string>& cacheKey) {
    const auto exchange = IHttpClient::Shared().Send(
        ImageUploadUtils::CreateImageGet(server.Address(path), cacheKey));
    // The exchange has only been started here. Parsing refuses one that is not done, so callers
    // must wait first.
    EXPECT_THROW(ImageUploadUtils::ParseDoneImageGet(exchange), std::invalid_argument);
    Await(exchange);
    return ImageUploadUtils::ParseDoneImageGet(exchange);
  };
  const UserImageGetResult first = get("/image", std::nullopt);
  EXPECT_EQ(first.Status, Found);
  EXPECT_EQ(first.ProfileImage, ToBytes("pixels"));
  // The first read's key is the tag v1. Sent back, it matches and brings a 304 without pixels.
  EXPECT_EQ(get("/image", first.CacheKey).Status, NotModified);
  // No route serves this path, so the server's own 404 becomes NotFound.
  EXPECT_EQ(get("/other", std::nullopt).Status, NotFound);
}

}  // namespace
}  // namespace tessary::orbell
