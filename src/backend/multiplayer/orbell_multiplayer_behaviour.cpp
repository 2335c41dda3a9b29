/*
 * Finds and remembers one component as the shared instance, and builds the rooms API that the
 * component owns.
 */
#include "backend/multiplayer/orbell_multiplayer_behaviour.h"

namespace tessary::multiplayer {

Handle<OrbellMultiplayerBehaviour>& OrbellMultiplayerBehaviour::StoredInstance() {
  static Handle<OrbellMultiplayerBehaviour> instance;
  return instance;
}

OrbellMultiplayerBehaviour* OrbellMultiplayerBehaviour::Instance() {
  // The search runs only while no stored component lives, and a failed search stores nothing, so
  // later calls try again.
  if (StoredInstance()) return StoredInstance().Get();
  if (!World::Exists()) return nullptr;
  OrbellMultiplayerBehaviour* found = World::Current().FindComponent<OrbellMultiplayerBehaviour>();
  if (found) StoredInstance() = *found;
  return found;
}

void OrbellMultiplayerBehaviour::InitMultiplayer(orbell::IQueueExecutor& queueExecutor,
                                                 orbell::OrbellCache& orbellCache) {
  _queueExecutor = &queueExecutor;
  // The new rooms API is fully built before the assignment destroys an earlier one, so both exist
  // for a moment.
  MultiplayerMethods =
      std::make_unique<multiplayer::MultiplayerMethods>(queueExecutor, orbellCache);
}

}  // namespace tessary::multiplayer
