// Uploaded images. The bytes themselves travel through ImageUploadUtils.
#pragma once

#include <string>
#include <vector>

#include "backend/connector/records/request.h"

namespace tessary::orbell {

struct ImageUpload : Response {
  std::string Url;
  std::string ImageId;
  std::vector<KeyValue> PostParameters;
  void Describe(Fields& f);
};

struct ImageLocation : Response {
  std::string ImageId;
  std::string Url;
  void Describe(Fields& f);
};

struct ImageList : Response {
  // orbell:: reaches the type, since the member of the same name takes over that name inside the
  // struct.
  std::vector<orbell::ImageLocation> ImageLocation;
  void Describe(Fields& f);
};

namespace ImageUploadRequests {

struct BeginUpload : Request<ImageUpload> {
  static constexpr APIAttribute kApi{.Uri = "image/beginUpload"};
};

struct CompleteUpload : Request<ImageLocation> {
  static constexpr APIAttribute kApi{.Uri = "image/completeUpload"};
  // Has the type of the answer to BeginUpload, so that call comes first and its URL, image id and
  // post parameters are at hand here to be passed back.
  orbell::ImageUpload ImageUpload;
  void Describe(Fields& f);
};

struct ListUploadedImages : Request<ImageList> {
  static constexpr APIAttribute kApi{.Uri = "image/listUploadedImages"};
};

}  // namespace ImageUploadRequests

}  // namespace tessary::orbell
