/*
 * Reads a room's game state from JSON text, writes it back, and keeps parsed states for reuse.
 * FromJson hands each top-level member to its converter, and each converter's Write uses the same
 * member names as its Read, so a renamed key has to change in both. An absent or null member reads
 * as an empty part, while a value of the wrong kind throws DataError naming the place. Load puts a
 * cache in front of the parsing, with one state per room, chosen by the text's hash.
 */
#include "backend/multiplayer/room_state_json.h"

#include <fmt/format.h>

#include "platform/core/data/data_error.h"

namespace tessary::multiplayer {
namespace {

// A single null with static lifetime, so that MemberOf can return a reference even when there is
// nothing to refer to.
const Json kNull;

// Gives an absent member and an explicit null the same result, so the readers need just one test
// for both. The value must be an object, and callers check that first. The reference points into
// that value or to kNull, so the value has to outlive its use.
const Json& MemberOf(const Json& object, std::string_view name) {
  const auto* member = object.as_object().if_contains(name);
  return member ? *member : kNull;
}

[[noreturn]] void Refuse(std::string_view where, std::string_view expected) {
  throw DataError(fmt::format("{}: expected {}", where, expected));
}

const JsonObject* ObjectOrNull(const Json& value, std::string_view where) {
  if (value.is_null()) return nullptr;
  if (!value.is_object()) Refuse(where, "an object or null");
  return &value.as_object();
}

// Accepts either integer form if it fits in 64 signed bits: 9223372036854775807 passes and
// 9223372036854775808 is refused, as is a number held as floating point.
std::int64_t IntegerOf(const Json& value, std::string_view where) {
  if (value.is_int64()) return value.as_int64();
  if (value.is_uint64() && value.as_uint64() <= static_cast<std::uint64_t>(INT64_MAX))
    return static_cast<std::int64_t>(value.as_uint64());
  Refuse(where, "an integer");
}

std::int64_t IntegerOr0(const Json& object, std::string_view name) {
  const Json& value = MemberOf(object, name);
  return value.is_null() ? 0 : IntegerOf(value, name);
}

// Null reads as an empty text, so a caller cannot tell the two apart afterwards.
std::string TextOf(const Json& value, std::string_view where) {
  if (value.is_null()) return {};
  if (!value.is_string()) Refuse(where, "a text");
  return std::string(value.as_string());
}

const JsonArray* ArrayOrNull(const Json& value, std::string_view where) {
  if (value.is_null()) return nullptr;
  if (!value.is_array()) Refuse(where, "an array or null");
  return &value.as_array();
}

std::shared_ptr<DictionaryParameters> ReadParameters(const Json& value, std::string_view where) {
  auto dictionary = std::make_shared<DictionaryParameters::Dictionary>();
  // Null or absent gives an empty dictionary, not a null pointer. A value that is a number, as in
  // {"a": 5}, is refused, and the message names the dictionary rather than the key.
  if (const JsonObject* object = ObjectOrNull(value, where)) {
    for (const auto& [key, text] : *object)
      dictionary->insert_or_assign(std::string(key), TextOf(text, where));
  }
  return std::make_shared<DictionaryParameters>(std::move(dictionary));
}

Json WriteParameters(const std::shared_ptr<const IParameters>& parameters) {
  JsonObject object;
  if (parameters) {
    for (const auto& [key, value] : parameters->GetDictionary()) object[key] = value;
  }
  return object;
}

// One converter for each member kind of the state: each reads one JSON value and writes it back.

struct GameMetadataJsonConverter {
  static std::shared_ptr<const IGameMetadata> Read(const Json& value) {
    // The defaults stay in place for a null value, and the time is set only when present, so an
    // absent time is not turned into 0.
    auto metadata = std::make_shared<CommonGameMetadata>();
    if (ObjectOrNull(value, "gameMetadata")) {
      const Json& time = MemberOf(value, "initializationUtcTimeInMilliseconds");
      if (!time.is_null())
        metadata->InitializationTime = IntegerOf(time, "initializationUtcTimeInMilliseconds");
      metadata->Server = ReadParameters(MemberOf(value, "serverParameters"), "serverParameters");
      metadata->Client = ReadParameters(MemberOf(value, "clientParameters"), "clientParameters");
    }
    return metadata;
  }
  static Json Write(const std::shared_ptr<const IGameMetadata>& metadata) {
    JsonObject object;
    const auto time = metadata ? metadata->InitializationUtcTimeInMilliseconds() : std::nullopt;
    object["initializationUtcTimeInMilliseconds"] = time ? Json(*time) : Json(nullptr);
    object["serverParameters"] = WriteParameters(metadata ? metadata->ServerParameters() : nullptr);
    object["clientParameters"] = WriteParameters(metadata ? metadata->ClientParameters() : nullptr);
    return object;
  }
};

struct GenericPayloadJsonConverter {
  static std::shared_ptr<const IGenericPayload> Read(const Json& value, std::string_view where) {
    if (const JsonObject* object = ObjectOrNull(value, where))
      return std::make_shared<DictionaryGenericPayload>(*object);
    return std::make_shared<DictionaryGenericPayload>();
  }
  static Json Write(const std::shared_ptr<const IGenericPayload>& payload) {
    // Empty and missing payloads are both written as null, which Read turns back into an empty
    // payload.
    if (!payload || payload->Empty()) return nullptr;
    return payload->GetPayloadDictionary();
  }
};

struct Base64PayloadJsonConverter {
  static std::shared_ptr<const IPayload> Read(const Json& value, std::string_view where) {
    if (value.is_null()) return std::make_shared<ByteArrayPayload>();
    if (!value.is_string()) Refuse(where, "a base64 text or null");
    // A std::exception from the decoder becomes a DataError naming the member, so bad base64 is
    // reported in the same way as a value of the wrong kind.
    try {
      return std::make_shared<ByteArrayPayload>(FromBase64(value.as_string()));
    } catch (const std::exception&) {
      Refuse(where, "base64");
    }
  }
  static Json Write(const std::shared_ptr<const IPayload>& payload) {
    if (!payload || payload->Empty()) return nullptr;
    return Json(ToBase64(payload->GetByteArray()));
  }
};

struct CommandInvocationStackJsonConverter {
  static StackPtr Read(const Json& value) {
    if (!ObjectOrNull(value, "commandInvocationStack"))
      return std::make_shared<ListCommandInvocationStack>();
    std::vector<InvocationPtr> invocations;
    if (const JsonArray* items = ArrayOrNull(MemberOf(value, "invocations"), "invocations")) {
      for (const Json& item : *items) {
        if (!item.is_object()) Refuse("invocations", "objects");
        invocations.push_back(std::make_shared<CommonCommandInvocation>(
            IntegerOr0(item, "utcTimeInMilliSeconds"), TextOf(MemberOf(item, "command"), "command"),
            GenericPayloadJsonConverter::Read(MemberOf(item, "dictionaryPayload"),
                                              "dictionaryPayload"),
            Base64PayloadJsonConverter::Read(MemberOf(item, "bytePayload"), "bytePayload"),
            IntegerOr0(item, "participantUserId"), IntegerOr0(item, "participantId")));
      }
    }
    // The total is kept apart from the list and is not compared with it, so 10 with three listed
    // invocations is accepted. It is read as 64 bits first, so that 3000000000 is refused here
    // instead of being cut down by the cast.
    const std::int64_t total = IntegerOr0(value, "totalInvocations");
    if (total < INT32_MIN || total > INT32_MAX) Refuse("totalInvocations", "a 32-bit integer");
    return std::make_shared<ListCommandInvocationStack>(static_cast<int>(total),
                                                        std::move(invocations));
  }
  static Json Write(const StackPtr& stack) {
    JsonObject object;
    JsonArray invocations;
    object["totalInvocations"] = stack ? stack->TotalInvocations() : 0;
    if (stack) {
      for (const InvocationPtr& invocation : stack->GetAllAvailableInvocations()) {
        JsonObject item;
        item["command"] = invocation->Command();
        // This key has a capital S in Seconds, unlike initializationUtcTimeInMilliseconds; both
        // spellings must stay as their readers expect them.
        item["utcTimeInMilliSeconds"] = invocation->UtcTimeInMilliSeconds();
        item["dictionaryPayload"] =
            GenericPayloadJsonConverter::Write(invocation->GenericPayload());
        item["bytePayload"] = Base64PayloadJsonConverter::Write(invocation->Payload());
        item["participantUserId"] = invocation->InvokerUserId();
        item["participantId"] = invocation->ParticipantId();
        invocations.push_back(std::move(item));
      }
    }
    object["invocations"] = std::move(invocations);
    return object;
  }
};

struct ParticipantStatesStackJsonConverter {
  static ParticipantStatesPtr Read(const Json& value) {
    auto dictionary = std::make_shared<DictionaryParticipantStates::Dictionary>();
    if (ObjectOrNull(value, "participantStates")) {
      if (const JsonArray* items = ArrayOrNull(MemberOf(value, "states"), "states")) {
        for (const Json& item : *items) {
          if (!item.is_object()) Refuse("states", "objects");
          auto state = std::make_shared<CommonParticipantState>();
          state->User = IntegerOr0(item, "userId");
          state->Participant = IntegerOr0(item, "participantId");
          state->Generic = GenericPayloadJsonConverter::Read(MemberOf(item, "dictionaryState"),
                                                             "dictionaryState");
          state->Bytes = Base64PayloadJsonConverter::Read(MemberOf(item, "byteState"), "byteState");
          // A second state for a user is refused, because keeping either one would silently lose
          // the other. An absent userId counts as 0, so two items without one also clash. The map
          // gets a copy of the pointer, which leaves state usable for the message.
          if (!dictionary->try_emplace(state->User, state).second)
            throw DataError(fmt::format("states: the user {} is listed twice", state->User));
        }
      }
    }
    return std::make_shared<DictionaryParticipantStates>(std::move(dictionary));
  }
  static Json Write(const ParticipantStatesPtr& participants) {
    JsonArray states;
    if (participants) {
      for (const ParticipantStatePtr& state : participants->GetAllParticipantState()) {
        JsonObject item;
        item["userId"] = state->UserId();
        item["participantId"] = state->ParticipantId();
        item["dictionaryState"] = GenericPayloadJsonConverter::Write(state->GenericState());
        item["byteState"] = Base64PayloadJsonConverter::Write(state->State());
        states.push_back(std::move(item));
      }
    }
    JsonObject object;
    object["states"] = std::move(states);
    return object;
  }
};

}  // namespace

// Fills each part with an empty object, so that the parts of a fresh state can be followed without
// a null check.
TextJsonMultiplayerGameState::TextJsonMultiplayerGameState()
    : Metadata(std::make_shared<CommonGameMetadata>()),
      Generic(std::make_shared<DictionaryGenericPayload>()),
      Bytes(std::make_shared<ByteArrayPayload>()),
      Stack(std::make_shared<ListCommandInvocationStack>()),
      Participants(std::make_shared<DictionaryParticipantStates>()) {}

TextJsonMultiplayerGameState::TextJsonMultiplayerGameState(const IMultiplayerGameState& state)
    : Metadata(state.GameMetadata()),
      Generic(state.GenericState()),
      Bytes(state.State()),
      Stack(state.CommandInvocationStack()),
      Participants(state.ParticipantStates()) {}

std::shared_ptr<TextJsonMultiplayerGameState> TextJsonMultiplayerGameState::FromJson(
    std::string_view text) {
  const Json parsed = ParseJson(text);
  // A bare null is refused here, although each member inside may be null.
  if (!parsed.is_object()) Refuse("game state", "an object");
  auto state = std::make_shared<TextJsonMultiplayerGameState>();
  state->Metadata = GameMetadataJsonConverter::Read(MemberOf(parsed, "gameMetadata"));
  state->Generic =
      GenericPayloadJsonConverter::Read(MemberOf(parsed, "dictionaryState"), "dictionaryState");
  state->Bytes = Base64PayloadJsonConverter::Read(MemberOf(parsed, "byteState"), "byteState");
  state->Stack =
      CommandInvocationStackJsonConverter::Read(MemberOf(parsed, "commandInvocationStack"));
  state->Participants =
      ParticipantStatesStackJsonConverter::Read(MemberOf(parsed, "participantStates"));
  return state;
}

Json TextJsonMultiplayerGameState::ToJsonValue() const {
  JsonObject object;
  object["gameMetadata"] = GameMetadataJsonConverter::Write(Metadata);
  object["dictionaryState"] = GenericPayloadJsonConverter::Write(Generic);
  object["byteState"] = Base64PayloadJsonConverter::Write(Bytes);
  object["commandInvocationStack"] = CommandInvocationStackJsonConverter::Write(Stack);
  object["participantStates"] = ParticipantStatesStackJsonConverter::Write(Participants);
  return object;
}

std::string TextJsonMultiplayerGameState::ToJson() const { return WriteJson(ToJsonValue()); }

// Replaces the source's stack and participant set with a plain list and dictionary, so reading
// them no longer goes through the source's own structures. The invocations and participant states
// inside stay shared with the source.
GameStatePtr FlattenGameState(const IMultiplayerGameState& state) {
  auto flat = std::make_shared<TextJsonMultiplayerGameState>(state);
  const StackPtr stack = state.CommandInvocationStack();
  // The total is passed along because it can differ from the length of the list: 10 invocations
  // with 3 still available stay a total of 10.
  flat->Stack = std::make_shared<ListCommandInvocationStack>(stack->TotalInvocations(),
                                                             stack->GetAllAvailableInvocations());
  // If a user came up twice, the later state would win, where the JSON reader throws.
  auto participants = std::make_shared<DictionaryParticipantStates::Dictionary>();
  for (const ParticipantStatePtr& participant : state.ParticipantStates()->GetAllParticipantState())
    participants->insert_or_assign(participant->UserId(), participant);
  flat->Participants = std::make_shared<DictionaryParticipantStates>(std::move(participants));
  return flat;
}

// One entry per room id, in a map created on first use and shared by the whole process. An entry
// stays until the room's next cached state replaces it or ClearCache runs.
std::map<std::string, MultiplayerGameStateUtils::Entry>&
MultiplayerGameStateUtils::GameStateCache() {
  static std::map<std::string, Entry> cache;
  return cache;
}

void MultiplayerGameStateUtils::CacheGameState(const std::string& roomId, const std::string& hash,
                                               GameStatePtr state) {
  // Without a hash there is no telling whether a later text is the same one, so the state is not
  // kept.
  if (hash.empty()) return;
  // Replaces whatever the room had: after hash "a" and then "b", asking for "a" finds nothing and
  // the text is parsed again.
  GameStateCache().insert_or_assign(roomId, Entry{hash, std::move(state)});
}

GameStatePtr MultiplayerGameStateUtils::GetCachedGameState(const std::string& roomId,
                                                           const std::string& hash) {
  if (hash.empty()) return nullptr;
  const auto found = GameStateCache().find(roomId);
  return found != GameStateCache().end() && found->second.Hash == hash ? found->second.State
                                                                       : nullptr;
}

GameStatePtr MultiplayerGameStateUtils::Load(const std::string& roomId, const std::string& hash,
                                             std::string_view text) {
  // On a match the text is not read at all, so the hash must belong to it. The cached object
  // itself comes back, which lets RoomUtils::IsDeepEqual compare states by pointer.
  if (GameStatePtr cached = GetCachedGameState(roomId, hash)) return cached;
  GameStatePtr parsed = ParseGameState(text);
  // Reached only when parsing succeeded; a throw leaves the room's earlier entry in place.
  CacheGameState(roomId, hash, parsed);
  return parsed;
}

// States handed out earlier stay valid, because their holders share ownership.
void MultiplayerGameStateUtils::ClearCache() { GameStateCache().clear(); }

std::size_t MultiplayerGameStateUtils::CachedCount() { return GameStateCache().size(); }

}  // namespace tessary::multiplayer
