// The client's engines, which apply the player's own commands to a copy of a room before the
// server answers. Each game type has one; its handlers mirror the server's rules for the commands
// the client cares about, and a command without a handler is only recorded.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "backend/multiplayer/rooms_records.h"

namespace tessary::multiplayer {

// Declared ahead because a handler's signature below takes the engine by reference, while the
// engine's own DeclareHandlers needs the finished HandlerTable.
class PredictionMultiplayerEngine;

struct PredictionCommandRequest {
  std::string Command;
  std::shared_ptr<const IGenericPayload> GenericPayload;
  std::shared_ptr<const IPayload> Payload;
  std::int64_t InvokerUserId = 0;
  std::int64_t ParticipantId = 0;
};

// An invocation that the engine adds itself; either payload may be left out.
struct PredictionSystemCommandInvocation {
  std::string Command;
  std::shared_ptr<const IPayload> Payload;
  std::shared_ptr<const IGenericPayload> GenericPayload;
};

// What a handler gets to work with. It reads the invocation and the stack, and leaves its results
// here: the system commands it wants added and whether the invocation is to be persisted. The
// context applies neither itself; it only holds them for whoever called the handler.
class PredictionCommandContext {
 public:
  PredictionCommandContext(InvocationPtr invocation, StackPtr predictedStack)
      : _commandInvocation(std::move(invocation)),
        _predictedInvocationStack(std::move(predictedStack)) {}

  // The default of T when the payload is empty.
  template <class T>
  std::optional<T> GetGenericPayload() const {
    // The invocation must hold a payload object, if only an empty one, because it is dereferenced
    // here.
    return _commandInvocation->GenericPayload()->GetPayloadOrNull<T>();
  }
  // Chosen when no type is named: T of the template above cannot be deduced from a call without
  // arguments.
  std::optional<JsonObject> GetGenericPayload() const;
  std::shared_ptr<const IPayload> GetPayload() const { return _commandInvocation->Payload(); }
  std::int64_t GetInvokerUserId() const { return _commandInvocation->InvokerUserId(); }
  const InvocationPtr& Invocation() const { return _commandInvocation; }

  // Nothing runs here; the invocations pile up in the order in which the handler adds them.
  void AddSystemCommandInvocation(PredictionSystemCommandInvocation invocation) {
    _systemCommandInvocations.push_back(std::move(invocation));
  }
  const std::vector<PredictionSystemCommandInvocation>& GetSystemCommandInvocations() const {
    return _systemCommandInvocations;
  }
  // The room's stack with this invocation already on top.
  const ICommandInvocationStack& GetPredictedInvocationStack() const {
    return *_predictedInvocationStack;
  }
  bool IsPersistingCommandInvocation() const { return _persistingCommandInvocation; }
  void SetPersistingCommandInvocation(bool persisting) {
    _persistingCommandInvocation = persisting;
  }

 private:
  InvocationPtr _commandInvocation;
  std::vector<PredictionSystemCommandInvocation> _systemCommandInvocations;
  StackPtr _predictedInvocationStack;
  // Stays true unless SetPersistingCommandInvocation(false) is called, so a handler has to opt out
  // of persisting.
  bool _persistingCommandInvocation = true;
};

// Lets a caller read the room's id and status and change the status, without the rest of
// MutableRoom. It holds a reference, so the room has to outlive it.
class PredictionRoomAdapter {
 public:
  explicit PredictionRoomAdapter(MutableRoom& room) : _room(room) {}
  const std::string& GetRoomId() const { return _room.Id(); }
  const std::string& GetRoomStatus() const { return _room.Status(); }
  void SetRoomStatus(std::string status) { _room.SetStatus(std::move(status)); }

 private:
  MutableRoom& _room;
};

// A handler and the command it answers.
struct PredictionCommandMethodInfo {
  std::string PredictionCommand;
  std::function<void(PredictionMultiplayerEngine&, PredictionCommandContext&)> Handler;
};
using HandlerTable = std::map<std::string, PredictionCommandMethodInfo>;

class PredictionMultiplayerEngine {
 public:
  virtual ~PredictionMultiplayerEngine() = default;

  template <std::derived_from<PredictionMultiplayerEngine> T>
  static void RegisterEngine(const std::string& gameType) {
    // A second registration for the same game type replaces the first. The factory needs T to be
    // default-constructible, and the type index is kept beside it so that the type is known
    // without building an engine.
    RegisteredEngines().insert_or_assign(
        gameType, Registration{std::type_index(typeid(T)), [] { return std::make_unique<T>(); }});
  }
  static bool HasRegisteredEngine(const std::string& gameType);
  // Throws for a game type that no engine is registered for.
  static std::unique_ptr<PredictionMultiplayerEngine> CreateEngine(const std::string& gameType);

  // Comes before the accessors below are used: a new engine has a null room and a null adapter,
  // and the accessors dereference them.
  void InitEngine(std::shared_ptr<MutableRoom> room);
  void InvokeCommand(const PredictionCommandRequest& request);

  std::shared_ptr<const IRoom> GetRoom() const { return _room; }
  // The room must have come with a game state; MutableRoom leaves the pointer null when its source
  // had none.
  MutableMultiplayerGameState& GetGameState() const { return *_room->MutableGameState; }
  PredictionRoomAdapter& GetRoomAdapter() { return *_roomAdapter; }
  std::optional<std::string> GetClientParameter(const std::string& key) const;
  std::optional<std::string> GetServerParameter(const std::string& key) const;
  static std::int64_t GetCurrentTimeInMilli();

  // Throws when the room-level state is empty.
  template <class T>
  T GetGenericState() const {
    return GetGameState().GenericState()->GetPayload<T>();
  }
  template <class T>
  void PutGenericState(const T& value) {
    GetGameState().MutableGenericState().SetPayload(value);
  }
  template <class T>
  T GetParticipantGenericState(std::int64_t userId) {
    return MutableParticipant(userId).MutableGenericState->GetPayload<T>();
  }
  template <class T>
  void PutParticipantGenericState(std::int64_t userId, const T& value) {
    MutableParticipant(userId).MutableGenericState->SetPayload(value);
  }
  void PutParticipantState(std::int64_t userId, ByteView bytes);

  int GetNumberOfTotalInvocations() const;
  int GetNumberOfAvailableInvocations() const;
  std::vector<InvocationPtr> GetAllCommandInvocations() const;
  std::vector<InvocationPtr> GetAllCommandInvocations(
      const CommandInvocationStackExtensions::Names& commands) const;
  InvocationPtr GetLastInvocation(const CommandInvocationStackExtensions::Names& commands) const;
  InvocationPtr GetLastInvocationByPredicate(
      const CommandInvocationStackExtensions::Predicate& predicate) const;
  void PutSystemCommandInvocation(const PredictionSystemCommandInvocation& invocation);

 protected:
  virtual void Init() {}
  // Each class adds its handlers after those of its base.
  virtual void DeclareHandlers(HandlerTable&) const {}

  template <class Engine>
  static void Handle(HandlerTable& table, std::string key,
                     void (Engine::*handler)(PredictionCommandContext&)) {
    // Assignment overwrites, so the last handler declared for a key wins: if a base and then its
    // derived class both add "X", one entry remains and it runs the derived handler. The cast is
    // unchecked, so a table must only be used with engines of the class it was built for, or of
    // classes derived from it.
    table[key] = {
        key, [handler](PredictionMultiplayerEngine& engine, PredictionCommandContext& context) {
          (static_cast<Engine&>(engine).*handler)(context);
        }};
  }

  MutableParticipantState& MutableParticipant(std::int64_t userId);

 private:
  struct Registration {
    std::type_index Type;
    std::function<std::unique_ptr<PredictionMultiplayerEngine>()> Make;
  };
  static std::map<std::string, Registration>& RegisteredEngines();
  static std::map<std::type_index, HandlerTable>& MethodInfoCache();
  const HandlerTable& Handlers() const;

  std::shared_ptr<MutableRoom> _room;
  // Declared after _room and so destroyed before it, which keeps the adapter's reference to the
  // room valid for as long as the adapter exists.
  std::unique_ptr<PredictionRoomAdapter> _roomAdapter;
};

}  // namespace tessary::multiplayer
