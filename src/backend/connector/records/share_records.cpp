#include "backend/connector/records/share_records.h"

#include "backend/connector/records/wire.h"

namespace tessary::orbell {

void ShareTheLoveResponse::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("link", Link);
}

void ShareTheLoveLinkReferenceResponse::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("linkReference", LinkReference);
}

void InstallCountResponse::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("installCount", InstallCount);
}

void CreateInstallationAttributionRequest::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("linkReference", LinkReference)("beFriends", BeFriends);
}

}  // namespace tessary::orbell
