// Turns the server's answer for a room that the client holds into a complete state. The answer's
// state is a set of changes against the held one: newer command invocations are added, payloads
// that are not empty replace the held ones, and empty ones leave them.
#pragma once

#include "backend/connector/records/multiplayer_records.h"

namespace tessary::multiplayer {

namespace MultiplayerGameStateMerge {

// Rewrites `refreshed.GameState.JsonText` in place; throws DataError when a text cannot be read.
void MergeRoomStates(const orbell::MultiplayerRoom& cached, orbell::MultiplayerRoom& refreshed);

}  // namespace MultiplayerGameStateMerge

}  // namespace tessary::multiplayer
