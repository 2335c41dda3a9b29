// The link that a player shares to be friends with whoever opens it. Its opener and its sharer
// become friends: at once when the sharer's request already waits, otherwise through the server's
// attribution of the installation, which also credits the sharer with the invite. A player who
// opens their own link is told so.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "backend/connector/records/request.h"
#include "features/social/links/deep_link_handler.h"

namespace tessary {
class IMessageBoxController;
}  // namespace tessary

namespace tessary::vantor {
class ShareTheLoveMethods;
}  // namespace tessary::vantor

namespace tessary::social {

class FriendsService;
class TessaryFriendsService;

class AddFriendDeepLinkHandler final : public DeepLinkHandler {
 public:
  void Inject(Container& container) override;
  Task<> Execute(DeepLink deepLink) override;
  void TrackDeepLink(std::int64_t senderId, const DeepLink& deepLink, bool successful,
                     const std::string& failReason);
  Task<orbell::Response> AttributeInstallation(std::string linkReference, bool becomeFriends);

  void Describe(Fields& f) override;

 private:
  Task<> Attribute(DeepLink deepLink, std::int64_t senderId);
  void ShowOwnLink();

  std::shared_ptr<TessaryFriendsService> _friendsService;
  std::shared_ptr<FriendsService> _baseFriendsService;
  vantor::ShareTheLoveMethods* _shareTheLoveMethods = nullptr;
  IMessageBoxController* _messageBox = nullptr;
};

}  // namespace tessary::social
