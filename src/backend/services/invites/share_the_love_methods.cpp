#include "backend/services/invites/share_the_love_methods.h"

namespace tessary::vantor {

Task<ShareTheLoveData> ShareTheLoveMethods::RequestCreateAttributedShareLink() {
  co_return Store(&ShareTheLoveData::Link, (co_await Send(orbell::CreateShareLinkRequest())).Link);
}

Task<ShareTheLoveData> ShareTheLoveMethods::CreateShareLinkReference() {
  co_return Store(&ShareTheLoveData::LinkReference,
                  (co_await Send(orbell::CreateShareLinkReferenceRequest())).LinkReference);
}

Task<ShareTheLoveData> ShareTheLoveMethods::RequestInstallCount() {
  co_return Store(&ShareTheLoveData::InstallCount,
                  (co_await Send(orbell::InstallCountRequest())).InstallCount);
}

Task<orbell::Response> ShareTheLoveMethods::InstallationAttribute(std::string linkReference,
                                                                  bool becomeFriends) {
  return Send(orbell::CreateInstallationAttributionRequest{
      .LinkReference = std::move(linkReference), .BeFriends = becomeFriends});
}

void ShareTheLoveMethods::OnLogout(bool clearPersistence) {
  if (clearPersistence) _data.ClearMemoryAndFile();
}

}  // namespace tessary::vantor
