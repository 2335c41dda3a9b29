/*
 * Maps the image records to their wire names, each beginning with its Response or Request base;
 * the upload answer is nested whole in the completing request, so its Response fields are
 * described there too.
 */
#include "backend/connector/records/image_records.h"

#include "backend/connector/records/wire.h"

namespace tessary::orbell {

void ImageUpload::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("url", Url)("imageId", ImageId)("postParameters", PostParameters, kSingleOrArray);
}

void ImageLocation::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("imageId", ImageId)("url", Url);
}

void ImageList::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("imageLocation", ImageLocation, kSingleOrArray);
}

void ImageUploadRequests::CompleteUpload::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("imageUpload", ImageUpload);
}

}  // namespace tessary::orbell
