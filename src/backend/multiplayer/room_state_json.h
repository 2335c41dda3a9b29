// The text form of a room's game state, as the server sends it beside a hash text, and the memo
// that keeps one parsed state per room and hash, so that an unchanged room is parsed once.
//
//   {"gameMetadata":{...},"dictionaryState":{...},"byteState":"base64",
//    "commandInvocationStack":{"totalInvocations":3,"invocations":[...]},
//    "participantStates":{"states":[...]}}
#pragma once

#include <map>
#include <string>

#include "backend/multiplayer/game_state.h"

namespace tessary::multiplayer {

class TextJsonMultiplayerGameState final : public IMultiplayerGameState {
 public:
  // Empty members, as the reader starts.
  TextJsonMultiplayerGameState();
  // Takes the members by reference.
  explicit TextJsonMultiplayerGameState(const IMultiplayerGameState& state);

  // Throws DataError on a text that is not a state.
  static std::shared_ptr<TextJsonMultiplayerGameState> FromJson(std::string_view text);
  std::string ToJson() const;
  Json ToJsonValue() const;

  std::shared_ptr<const IGameMetadata> GameMetadata() const override { return Metadata; }
  std::shared_ptr<const IGenericPayload> GenericState() const override { return Generic; }
  std::shared_ptr<const IPayload> State() const override { return Bytes; }
  StackPtr CommandInvocationStack() const override { return Stack; }
  ParticipantStatesPtr ParticipantStates() const override { return Participants; }

  std::shared_ptr<const IGameMetadata> Metadata;
  std::shared_ptr<const IGenericPayload> Generic;
  std::shared_ptr<const IPayload> Bytes;
  StackPtr Stack;
  ParticipantStatesPtr Participants;
};

// A state whose wrappers are resolved into plain members, so that merges do not stack up.
GameStatePtr FlattenGameState(const IMultiplayerGameState& state);

// The parse memo. The server's hash text is only a key, and only together with its room: two
// rooms may send the same text. It holds the newest state of each room.
class MultiplayerGameStateUtils {
 public:
  static GameStatePtr ParseGameState(std::string_view text) {
    return TextJsonMultiplayerGameState::FromJson(text);
  }
  // A state without a hash text is not kept.
  static void CacheGameState(const std::string& roomId, const std::string& hash,
                             GameStatePtr state);
  static GameStatePtr GetCachedGameState(const std::string& roomId, const std::string& hash);
  // Through the memo: parses and keeps the text when the memo has nothing under the hash.
  static GameStatePtr Load(const std::string& roomId, const std::string& hash,
                           std::string_view text);
  static void ClearCache();
  static std::size_t CachedCount();

 private:
  struct Entry {
    std::string Hash;
    GameStatePtr State;
  };
  static std::map<std::string, Entry>& GameStateCache();
};

}  // namespace tessary::multiplayer
