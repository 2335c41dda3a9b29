// The players, friends and chat systems over a real local server, one device at a time. Become
// starts the client on a device of that name, logged in, and builds the systems afresh, as a
// launch of the game does.
#pragma once

#include "backend/services/chat/chat_methods.h"
#include "backend/services/client/vantor_registration.h"
#include "backend/services/friends/friend_methods.h"
#include "backend/services/settings/common_methods.h"
#include "backend/services/support/backend_rig.h"
#include "backend/services/user/i_user_methods.h"
#include "framework/quenby/chat/chat_system.h"
#include "framework/quenby/debug/debug_system.h"
#include "framework/quenby/friends/friend_system.h"
#include "framework/quenby/support/quenby_test.h"
#include "platform/core/support/loop_test.h"

namespace tessary::quenby {

// The backend lives as long as the rig, while the container is replaced by each Become. A test can
// therefore act as one player, become another and look at what the first one left.
class SocialRig {
 public:
  SocialRig() {
    backend.Config.AdditionalMethods = {vantor::ModuleOf<vantor::FriendMethods>(),
                                        vantor::ModuleOf<vantor::ChatMethods>()};
  }

  // Returns the user id of the player logged in on that device, for use in later calls about that
  // player. The old systems are destroyed first, before the client they were built on moves to
  // another device.
  std::int64_t Become(const std::string& device) {
    scope.reset();
    backend.UseDevice(device);
    backend.StartLoggedIn();
    ContainerBuilder builder;
    backend.RegisterIn(builder);
    // Persistence belongs to the client, so it is looked up through IVantor. The `auto&` return
    // type keeps it a reference.
    builder.RegisterLookup<IPersistence>([](Container& container) -> auto& {
      return container.Resolve<vantor::IVantor>().Persistence();
    });
    builder.RegisterInstance<ITrackingVantorIntegration>(analytics);
    builder.Register<TimeProvider>().As<ITimeProvider>();
    builder.Register<TimeSystem>().As<ITimeSystem>();
    builder.Register<TrackingSystem>().As<ITrackingSystem>();
    builder.Register<ExtendedPermissionsConfig>().As<IExtendedPermissionsConfig>();
    builder.Register<DebugSystem>().As<IDebugSystem>();
    builder.Register<PlayerAugmentor>().As<IPlayerAugmentor>();
    builder.Register<PlayersSystem>().As<IPlayersSystem>();
    builder.Register<FriendSystem>().As<IFriendSystem>();
    builder.RegisterInstance(chatConfig);
    builder.RegisterInstance(friendConfig);
    builder.Register<ChatSystem>().As<IChatSystem>();
    // Runs after the rig's own registrations and before Build. It has to be set before Become, and
    // it applies to every later Become too.
    if (Configure) Configure(builder);
    scope = builder.Build();
    return backend.Module<vantor::IUserMethods>().GetUserId();
  }

  // The reference is good until the next Become, which destroys the scope.
  template <class T>
  T& Get() {
    return scope->Resolve<T>();
  }
  // Both accessors go straight to the client's modules, past the framework's friend and chat
  // systems.
  vantor::IFriendMethods& FriendMethods() { return backend.Module<vantor::IFriendMethods>(); }
  vantor::IChatMethods& ChatMethods() { return backend.Module<vantor::IChatMethods>(); }

  BackendRig backend;
  RecordingTrackingIntegration analytics;
  ChatConfig chatConfig;
  FriendConfig friendConfig;
  std::function<void(ContainerBuilder&)> Configure;
  Owned<Container> scope;
};

}  // namespace tessary::quenby
