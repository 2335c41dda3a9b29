/*
 * Applies commands to a mutable room locally, using rules that each game type supplies as an
 * engine. An engine is made from a registry keyed by game type and then bound to a room by
 * InitEngine, which must happen before commands are invoked. InvokeCommand turns a request into an
 * invocation, runs the handler declared for its name and then records the outcome on the room's
 * stack. The registry and handler tables are shared between engines, while each engine holds its
 * own room and adapter.
 */
#include "backend/multiplayer/prediction_engine.h"

#include <fmt/format.h>

#include "backend/connector/support/utils.h"

namespace tessary::multiplayer {

std::optional<JsonObject> PredictionCommandContext::GetGenericPayload() const {
  const auto& payload = _commandInvocation->GenericPayload();
  if (payload->Empty()) return std::nullopt;
  return payload->GetPayloadDictionary();
}

std::map<std::string, PredictionMultiplayerEngine::Registration>&
PredictionMultiplayerEngine::RegisteredEngines() {
  static std::map<std::string, Registration> engines;
  return engines;
}

std::map<std::type_index, HandlerTable>& PredictionMultiplayerEngine::MethodInfoCache() {
  static std::map<std::type_index, HandlerTable> tables;
  return tables;
}

bool PredictionMultiplayerEngine::HasRegisteredEngine(const std::string& gameType) {
  return RegisteredEngines().contains(gameType);
}

// Throws for a game type that is not registered, so callers that cannot be sure ask
// HasRegisteredEngine first.
std::unique_ptr<PredictionMultiplayerEngine> PredictionMultiplayerEngine::CreateEngine(
    const std::string& gameType) {
  const auto found = RegisteredEngines().find(gameType);
  if (found == RegisteredEngines().end())
    throw std::out_of_range(fmt::format("No prediction engine for the game type \"{}\"", gameType));
  return found->second.Make();
}

void PredictionMultiplayerEngine::InitEngine(std::shared_ptr<MutableRoom> room) {
  if (!room || !room->MutableGameState) throw std::logic_error("A room without a game state");
  _room = std::move(room);
  // The adapter is built on the room just stored, and Init comes last so that an engine's own
  // setup finds both in place.
  _roomAdapter = std::make_unique<PredictionRoomAdapter>(*_room);
  Init();
}

const HandlerTable& PredictionMultiplayerEngine::Handlers() const {
  // The key is the concrete engine class, not this base, so each class declares its handlers once
  // and its later instances reuse the table. That works because a handler receives its engine as
  // an argument. Map entries do not move, so the returned reference stays valid as other classes
  // are added.
  const std::type_index type(typeid(*this));
  auto found = MethodInfoCache().find(type);
  if (found == MethodInfoCache().end()) {
    HandlerTable table;
    DeclareHandlers(table);
    found = MethodInfoCache().emplace(type, std::move(table)).first;
  }
  return found->second;
}

void PredictionMultiplayerEngine::InvokeCommand(const PredictionCommandRequest& request) {
  MutableMultiplayerGameState& state = GetGameState();
  const auto invocation = std::make_shared<CommonCommandInvocation>(
      GetCurrentTimeInMilli(), request.Command, request.GenericPayload, request.Payload,
      request.InvokerUserId, request.ParticipantId);
  auto predicted =
      std::make_shared<WrappedMutableCommandInvocationStack>(state.MutableCommandInvocationStack);
  // The context sees the new invocation through the wrapper, before the room's own stack is given
  // it below.
  predicted->AddCommandInvocation(invocation);
  PredictionCommandContext context(invocation, predicted);

  const HandlerTable& handlers = Handlers();
  // A command without a handler is no error; it skips to the persisting step with the context as
  // it was built.
  if (const auto found = handlers.find(request.Command); found != handlers.end())
    found->second.Handler(*this, context);

  // Tested after the handler has run, so the handler's effect on the context counts. System
  // invocations are added either way and follow the command: with two of them the stack is given
  // three entries, or two if the command does not persist.
  if (context.IsPersistingCommandInvocation())
    state.MutableCommandInvocationStack->AddCommandInvocation(invocation);
  for (const PredictionSystemCommandInvocation& system : context.GetSystemCommandInvocations())
    PutSystemCommandInvocation(system);
}

std::optional<std::string> PredictionMultiplayerEngine::GetClientParameter(
    const std::string& key) const {
  return GetGameState().GameMetadata()->ClientParameters()->Get(key);
}

std::optional<std::string> PredictionMultiplayerEngine::GetServerParameter(
    const std::string& key) const {
  return GetGameState().GameMetadata()->ServerParameters()->Get(key);
}

std::int64_t PredictionMultiplayerEngine::GetCurrentTimeInMilli() {
  return orbell::Utils::GetEpochTimestamp();
}

MutableParticipantState& PredictionMultiplayerEngine::MutableParticipant(std::int64_t userId) {
  return GetGameState().MutableParticipantStates->GetMutableParticipantState(userId);
}

void PredictionMultiplayerEngine::PutParticipantState(std::int64_t userId, ByteView bytes) {
  MutableParticipant(userId).MutableState->SetByteArray(bytes);
}

int PredictionMultiplayerEngine::GetNumberOfTotalInvocations() const {
  return GetGameState().CommandInvocationStack()->TotalInvocations();
}

int PredictionMultiplayerEngine::GetNumberOfAvailableInvocations() const {
  return GetGameState().CommandInvocationStack()->AvailableInvocations();
}

std::vector<InvocationPtr> PredictionMultiplayerEngine::GetAllCommandInvocations() const {
  return GetGameState().CommandInvocationStack()->GetAllAvailableInvocations();
}

std::vector<InvocationPtr> PredictionMultiplayerEngine::GetAllCommandInvocations(
    const CommandInvocationStackExtensions::Names& commands) const {
  return CommandInvocationStackExtensions::GetAllAvailableInvocations(
      *GetGameState().CommandInvocationStack(), commands);
}

InvocationPtr PredictionMultiplayerEngine::GetLastInvocation(
    const CommandInvocationStackExtensions::Names& commands) const {
  return CommandInvocationStackExtensions::GetLastInvocation(
      *GetGameState().CommandInvocationStack(), commands);
}

InvocationPtr PredictionMultiplayerEngine::GetLastInvocationByPredicate(
    const CommandInvocationStackExtensions::Predicate& predicate) const {
  return CommandInvocationStackExtensions::GetLastInvocationByPredicate(
      *GetGameState().CommandInvocationStack(), predicate);
}

// Missing payloads become empty ones, so readers such as GetGenericPayload can call Empty without
// a null test. The two -1 values fill the invoker and participant places, which a command takes
// from its request. The time is read anew, so it can be later than that of the command before it.
void PredictionMultiplayerEngine::PutSystemCommandInvocation(
    const PredictionSystemCommandInvocation& invocation) {
  GetGameState().MutableCommandInvocationStack->AddCommandInvocation(
      std::make_shared<CommonCommandInvocation>(
          GetCurrentTimeInMilli(), invocation.Command,
          invocation.GenericPayload ? invocation.GenericPayload
                                    : std::make_shared<DictionaryGenericPayload>(),
          invocation.Payload ? invocation.Payload : std::make_shared<ByteArrayPayload>(), -1, -1));
}

}  // namespace tessary::multiplayer
