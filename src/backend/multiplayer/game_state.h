// A room's game state as the server last sent it: the game's parameters, the room-level payloads,
// the history of engine commands invoked on the room (oldest first) and one state per participant.
// Nothing edits a state in place: prediction and merging go through the copy-on-write wrappers.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backend/multiplayer/payloads.h"
#include "platform/core/data/ordered_map.h"
#include "platform/core/events/event.h"

namespace tessary::multiplayer {

// One command from the room's history. It is handled through pointers to const, so one invocation
// can sit in several stacks at once without being copied.
class ICommandInvocation {
 public:
  virtual ~ICommandInvocation() = default;
  virtual std::int64_t UtcTimeInMilliSeconds() const = 0;
  virtual const std::string& Command() const = 0;
  virtual std::shared_ptr<const IGenericPayload> GenericPayload() const = 0;
  virtual std::shared_ptr<const IPayload> Payload() const = 0;
  // -1 for a command that the engine itself added.
  virtual std::int64_t InvokerUserId() const = 0;
  virtual std::int64_t ParticipantId() const = 0;
};
using InvocationPtr = std::shared_ptr<const ICommandInvocation>;

// Plain value holder for an invocation: everything is fixed in the constructor, and there are no
// setters. The payloads are shared with whoever passed them in, not duplicated.
class CommonCommandInvocation : public ICommandInvocation {
 public:
  CommonCommandInvocation(std::int64_t utcTimeInMilliSeconds, std::string command,
                          std::shared_ptr<const IGenericPayload> genericPayload,
                          std::shared_ptr<const IPayload> payload, std::int64_t invokerUserId,
                          std::int64_t participantId);

  std::int64_t UtcTimeInMilliSeconds() const override { return _time; }
  const std::string& Command() const override { return _command; }
  std::shared_ptr<const IGenericPayload> GenericPayload() const override { return _generic; }
  std::shared_ptr<const IPayload> Payload() const override { return _payload; }
  std::int64_t InvokerUserId() const override { return _invoker; }
  std::int64_t ParticipantId() const override { return _participant; }

 private:
  std::int64_t _time;
  std::string _command;
  std::shared_ptr<const IGenericPayload> _generic;
  std::shared_ptr<const IPayload> _payload;
  std::int64_t _invoker;
  std::int64_t _participant;
};

// Adds no members of its own. Despite the name, it offers no way to change an invocation after
// construction.
class MutableCommandInvocation final : public CommonCommandInvocation {
 public:
  using CommonCommandInvocation::CommonCommandInvocation;
};

// A one-pass walk over invocations.
class InvocationEnumerator {
 public:
  using Next = std::function<InvocationPtr()>;
  // Takes its own list, so the walk is independent of the stack it came from and may outlive it.
  explicit InvocationEnumerator(std::vector<InvocationPtr> items) : _items(std::move(items)) {}
  // The index starts at the largest size_t, and the first increment wraps it to 0, which is well
  // defined for unsigned types. With two items the calls give true, true, false; with none the
  // first call gives false. It must be called before the first Current().
  bool MoveNext() { return ++_index < _items.size(); }
  // The checked at() throws std::out_of_range when called before the first MoveNext() or after the
  // walk has ended.
  const InvocationPtr& Current() const { return _items.at(_index); }
  // Returns to the position before the first item, so MoveNext() has to be called again before
  // Current().
  void Reset() { _index = static_cast<std::size_t>(-1); }

 private:
  std::vector<InvocationPtr> _items;
  std::size_t _index = static_cast<std::size_t>(-1);
};

// Read access to a room's command history. The available count covers the invocations that can be
// read here, while the total may include older ones that are not held, so the total must not be
// used as a bound for walking.
class ICommandInvocationStack {
 public:
  virtual ~ICommandInvocationStack() = default;
  virtual int AvailableInvocations() const = 0;
  // The room's total as the server counts it; it can exceed the number held.
  virtual int TotalInvocations() const = 0;
  // Null when no invocation is held, even if the total is above 0.
  virtual InvocationPtr GetLastInvocation() const = 0;
  // Oldest first, and by value: changing the returned vector does not alter the stack.
  virtual std::vector<InvocationPtr> GetAllAvailableInvocations() const = 0;
  virtual InvocationEnumerator EnumeratorFromTheEnd() const = 0;
  virtual InvocationEnumerator EnumeratorFromTheBeginning() const = 0;
};
using StackPtr = std::shared_ptr<const ICommandInvocationStack>;

// An immutable stack over a fixed list. It stores the list in both directions, which costs a
// second vector of pointers but lets either enumerator start from a ready-made order.
class ListCommandInvocationStack final : public ICommandInvocationStack {
 public:
  // Gives an empty history with a total of 0, which the wrapper uses in place of a null stack.
  ListCommandInvocationStack() = default;
  ListCommandInvocationStack(int totalInvocations, std::vector<InvocationPtr> invocations);

  int AvailableInvocations() const override { return static_cast<int>(_commandInvocations.size()); }
  int TotalInvocations() const override { return _totalInvocations; }
  InvocationPtr GetLastInvocation() const override;
  std::vector<InvocationPtr> GetAllAvailableInvocations() const override {
    return _commandInvocations;
  }
  // Copies the reversed vector into the enumerator, so each call costs time in proportion to the
  // history's length, even if the caller stops at the first item.
  InvocationEnumerator EnumeratorFromTheEnd() const override {
    return InvocationEnumerator(_reversedCommandInvocations);
  }
  InvocationEnumerator EnumeratorFromTheBeginning() const override {
    return InvocationEnumerator(_commandInvocations);
  }

 private:
  std::vector<InvocationPtr> _commandInvocations;
  std::vector<InvocationPtr> _reversedCommandInvocations;
  int _totalInvocations = 0;
};

// Additions are held beside the wrapped stack, which never changes.
class WrappedMutableCommandInvocationStack final : public ICommandInvocationStack {
 public:
  // Shares ownership of the wrapped stack, which may itself be a wrapper; reads then pass down
  // through each layer.
  explicit WrappedMutableCommandInvocationStack(StackPtr wrapped);

  void AddCommandInvocation(InvocationPtr invocation);
  // Together with Added(), this lets a caller tell the history it started from apart from what was
  // appended since.
  const StackPtr& Wrapped() const { return _wrapped; }
  // Refers to the live vector, oldest addition first. A further AddCommandInvocation() may
  // reallocate it and invalidate iterators into it.
  const std::vector<InvocationPtr>& Added() const { return _addedCommandInvocations; }

  int AvailableInvocations() const override;
  int TotalInvocations() const override;
  InvocationPtr GetLastInvocation() const override;
  std::vector<InvocationPtr> GetAllAvailableInvocations() const override;
  InvocationEnumerator EnumeratorFromTheEnd() const override;
  InvocationEnumerator EnumeratorFromTheBeginning() const override;

 private:
  StackPtr _wrapped;
  // Held oldest first, to follow directly after the wrapped history.
  std::vector<InvocationPtr> _addedCommandInvocations;
  std::vector<InvocationPtr> _reversedAddedCommandInvocations;
};

// String parameters of a game, looked up by key or taken as a whole. The whole dictionary is
// returned by value, so editing it has no effect on the parameters.
class IParameters {
 public:
  virtual ~IParameters() = default;
  virtual std::optional<std::string> Get(const std::string& key) const = 0;
  virtual OrderedMap<std::string, std::string> GetDictionary() const = 0;
};

class DictionaryParameters final : public IParameters {
 public:
  using Dictionary = OrderedMap<std::string, std::string>;
  DictionaryParameters() : _dictionary(std::make_shared<Dictionary>()) {}
  // A null dictionary is replaced by an empty one because the methods dereference it unchecked. A
  // given dictionary is shared rather than copied, so a change made through another owner's
  // pointer shows up here too.
  explicit DictionaryParameters(std::shared_ptr<Dictionary> dictionary)
      : _dictionary(dictionary ? std::move(dictionary) : std::make_shared<Dictionary>()) {}

  std::optional<std::string> Get(const std::string& key) const override;
  Dictionary GetDictionary() const override { return *_dictionary; }

 private:
  std::shared_ptr<Dictionary> _dictionary;
};

// What is known about the game apart from its changing state: an optional start time and two
// separate parameter sets, one for the server and one for the client.
class IGameMetadata {
 public:
  virtual ~IGameMetadata() = default;
  virtual std::optional<std::int64_t> InitializationUtcTimeInMilliseconds() const = 0;
  virtual std::shared_ptr<const IParameters> ServerParameters() const = 0;
  virtual std::shared_ptr<const IParameters> ClientParameters() const = 0;
};

// Filled in by assigning the public fields. The getters return them as they are, so a parameter
// field set to null reaches readers as null; left alone, it is an empty set.
struct CommonGameMetadata final : IGameMetadata {
  // Stays empty until assigned, so an unknown time is not confused with time 0.
  std::optional<std::int64_t> InitializationTime;
  std::shared_ptr<const IParameters> Server = std::make_shared<DictionaryParameters>();
  std::shared_ptr<const IParameters> Client = std::make_shared<DictionaryParameters>();

  std::optional<std::int64_t> InitializationUtcTimeInMilliseconds() const override {
    return InitializationTime;
  }
  std::shared_ptr<const IParameters> ServerParameters() const override { return Server; }
  std::shared_ptr<const IParameters> ClientParameters() const override { return Client; }
};

// Pairs the user with the identity they take part under. The two ids may differ, so neither can
// stand in for the other in a lookup.
class IParticipant {
 public:
  virtual ~IParticipant() = default;
  virtual std::int64_t UserId() const = 0;
  virtual std::int64_t ParticipantId() const = 0;
};
using ParticipantPtr = std::shared_ptr<const IParticipant>;

class CommonParticipant : public IParticipant {
 public:
  CommonParticipant(std::int64_t userId, std::int64_t participantId)
      : _userId(userId), _participantId(participantId) {}
  std::int64_t UserId() const override { return _userId; }
  std::int64_t ParticipantId() const override { return _participantId; }

 private:
  std::int64_t _userId;
  std::int64_t _participantId;
};

// A player who takes part as themselves: the participant id is the user id.
class UserParticipant final : public CommonParticipant {
 public:
  explicit UserParticipant(std::int64_t userId) : CommonParticipant(userId, userId) {}
};

// A clan that takes part: the participant id is the clan's.
class ClanParticipant final : public CommonParticipant {
 public:
  ClanParticipant(std::int64_t userId, std::int64_t participantId)
      : CommonParticipant(userId, participantId) {}
};

// A participant together with their own payloads: one generic, one of bytes. Code that copies a
// state dereferences both, so implementations should return empty payloads rather than null.
class IParticipantState : public IParticipant {
 public:
  virtual std::shared_ptr<const IGenericPayload> GenericState() const = 0;
  virtual std::shared_ptr<const IPayload> State() const = 0;
};
using ParticipantStatePtr = std::shared_ptr<const IParticipantState>;

// Filled in by assigning the public fields, whose payloads start out empty rather than null. User
// should equal the key the state is stored under, because merging goes by UserId().
struct CommonParticipantState final : IParticipantState {
  std::int64_t User = 0;
  std::int64_t Participant = 0;
  std::shared_ptr<const IGenericPayload> Generic = std::make_shared<DictionaryGenericPayload>();
  std::shared_ptr<const IPayload> Bytes = std::make_shared<ByteArrayPayload>();

  std::int64_t UserId() const override { return User; }
  std::int64_t ParticipantId() const override { return Participant; }
  std::shared_ptr<const IGenericPayload> GenericState() const override { return Generic; }
  std::shared_ptr<const IPayload> State() const override { return Bytes; }
};

// Participant states looked up by user id, not by participant id. The lookup returns null for a
// user who has no state.
class IParticipantStates {
 public:
  virtual ~IParticipantStates() = default;
  virtual std::vector<ParticipantStatePtr> GetAllParticipantState() const = 0;
  virtual ParticipantStatePtr GetParticipantState(std::int64_t userId) const = 0;
};
using ParticipantStatesPtr = std::shared_ptr<const IParticipantStates>;

// Two rules hold for the dictionary's entries: no null states, and each key equal to its state's
// UserId(). The mutable wrapper dereferences every state when listing and files it under UserId(),
// so a state for user 5 stored under 6 would be found by a lookup of 6 but listed as 5.
class DictionaryParticipantStates final : public IParticipantStates {
 public:
  using Dictionary = OrderedMap<std::int64_t, ParticipantStatePtr>;
  DictionaryParticipantStates() : _dictionary(std::make_shared<Dictionary>()) {}
  explicit DictionaryParticipantStates(std::shared_ptr<Dictionary> dictionary)
      : _dictionary(dictionary ? std::move(dictionary) : std::make_shared<Dictionary>()) {}

  std::vector<ParticipantStatePtr> GetAllParticipantState() const override;
  ParticipantStatePtr GetParticipantState(std::int64_t userId) const override;

 private:
  std::shared_ptr<Dictionary> _dictionary;
};

// A participant's state copied for change: both payloads are private copies.
class MutableParticipantState final : public IParticipantState {
 public:
  explicit MutableParticipantState(const IParticipantState& source);
  // A state made new: empty payloads, and participant id 0 unless one is known.
  explicit MutableParticipantState(std::int64_t userId, std::int64_t participantId = 0);

  std::int64_t UserId() const override { return _userId; }
  std::int64_t ParticipantId() const override { return _participantId; }
  // Returns the editable object itself through a const pointer, so edits made through
  // MutableGenericState are visible to anyone who already holds the result.
  std::shared_ptr<const IGenericPayload> GenericState() const override {
    return MutableGenericState;
  }
  std::shared_ptr<const IPayload> State() const override { return MutableState; }

  // Public so that callers can edit the payloads in place. Neither pointer should be set to null,
  // since copying this state dereferences both.
  std::shared_ptr<DictionaryGenericPayload> MutableGenericState;
  std::shared_ptr<ByteArrayPayload> MutableState;

 private:
  std::int64_t _userId;
  std::int64_t _participantId;
};

// Participant states with a layer of overrides, filled one user at a time on the first request for
// a mutable state. Users who are never requested keep the wrapped object's own state, uncopied.
class WrappedMutableDictionaryParticipantStates final : public IParticipantStates {
 public:
  explicit WrappedMutableDictionaryParticipantStates(ParticipantStatesPtr wrapped)
      : _wrapped(std::move(wrapped)) {}

  // A state made for a user who has none takes `participantId`.
  MutableParticipantState& GetMutableParticipantState(std::int64_t userId,
                                                      std::int64_t participantId = 0);
  std::vector<ParticipantStatePtr> GetAllParticipantState() const override;
  ParticipantStatePtr GetParticipantState(std::int64_t userId) const override;

 private:
  // May be null, which reads as having no participants; each use checks for it.
  ParticipantStatesPtr _wrapped;
  // An entry here hides the wrapped state of the same user completely: the two are not combined
  // field by field.
  OrderedMap<std::int64_t, std::shared_ptr<MutableParticipantState>> _overrideDictionary;
};

// The whole state of a room, read-only. Features read the server's state and a locally edited one
// through this same interface.
class IMultiplayerGameState {
 public:
  virtual ~IMultiplayerGameState() = default;
  virtual std::shared_ptr<const IGameMetadata> GameMetadata() const = 0;
  virtual std::shared_ptr<const IGenericPayload> GenericState() const = 0;
  virtual std::shared_ptr<const IPayload> State() const = 0;
  virtual StackPtr CommandInvocationStack() const = 0;
  virtual ParticipantStatesPtr ParticipantStates() const = 0;
};
using GameStatePtr = std::shared_ptr<const IMultiplayerGameState>;

// A copy-on-write state over another: nothing is copied until it is asked for in mutable form,
// and the command stack is never copied.
class MutableMultiplayerGameState final : public IMultiplayerGameState {
 public:
  explicit MutableMultiplayerGameState(const IMultiplayerGameState& source);

  std::shared_ptr<const IGameMetadata> GameMetadata() const override { return _gameMetadata; }
  std::shared_ptr<const IGenericPayload> GenericState() const override { return _genericState; }
  std::shared_ptr<const IPayload> State() const override { return _state; }
  StackPtr CommandInvocationStack() const override { return MutableCommandInvocationStack; }
  ParticipantStatesPtr ParticipantStates() const override { return MutableParticipantStates; }

  // The reference stays valid for as long as this state lives, since the copy is made once and not
  // replaced. Calling it just to read forces a needless copy; State() serves for that.
  ByteArrayPayload& MutableState();
  DictionaryGenericPayload& MutableGenericState();
  void ClearCommandInvocationStack();

  // Additions go through this pointer. Fetch it again after ClearCommandInvocationStack(), which
  // replaces the object it points to.
  std::shared_ptr<WrappedMutableCommandInvocationStack> MutableCommandInvocationStack;
  std::shared_ptr<WrappedMutableDictionaryParticipantStates> MutableParticipantStates;

 private:
  std::shared_ptr<const IGameMetadata> _gameMetadata;
  bool _genericStateCopied = false;
  std::shared_ptr<const IGenericPayload> _genericState;
  // Null until the first MutableGenericState() call; from then on it is the editable pointer to
  // the same object as _genericState.
  std::shared_ptr<DictionaryGenericPayload> _ownGenericState;
  bool _stateCopied = false;
  std::shared_ptr<const IPayload> _state;
  // Pairs with _state in the same way: null before the copy, and the same object after it.
  std::shared_ptr<ByteArrayPayload> _ownState;
};

// Queries over a command stack. Command names compare exactly.
namespace CommandInvocationStackExtensions {

using Names = std::set<std::string>;
using Predicate = std::function<bool(const ICommandInvocation&)>;

std::vector<InvocationPtr> GetAllAvailableInvocations(const ICommandInvocationStack& stack,
                                                      const Names& commands);
// Throws when none matches.
InvocationPtr GetLastInvocation(const ICommandInvocationStack& stack, const Names& commands);
// Throws std::runtime_error when nothing matches. The description goes into the message, so a
// specific one makes the failure easier to trace.
InvocationPtr GetLastInvocationByPredicate(const ICommandInvocationStack& stack,
                                           const Predicate& predicate,
                                           std::string_view description = "predicate");
// The variant for when a missing command is a normal outcome. The throwing functions above are
// built on it.
InvocationPtr GetLastInvocationByPredicateOrNull(const ICommandInvocationStack& stack,
                                                 const Predicate& predicate);

}  // namespace CommandInvocationStackExtensions

// A read-only view over a state.
class MultiplayerEngine {
 public:
  // The state must not be null, because each accessor dereferences it.
  explicit MultiplayerEngine(GameStatePtr gameState) : GameState(std::move(gameState)) {}

  std::shared_ptr<const IGameMetadata> GameMetadata() const { return GameState->GameMetadata(); }
  std::shared_ptr<const IPayload> State() const { return GameState->State(); }
  std::shared_ptr<const IGenericPayload> GenericState() const { return GameState->GenericState(); }
  StackPtr CommandInvocationStack() const { return GameState->CommandInvocationStack(); }
  ParticipantStatesPtr ParticipantStates() const { return GameState->ParticipantStates(); }
  // None when nothing matches.
  InvocationPtr GetLastCommandInvocation(
      const CommandInvocationStackExtensions::Names& commands) const;

  GameStatePtr GameState;
};

// Gives the identifier a type of its own. The explicit constructor keeps a plain string from
// turning into a GameType unnoticed.
class GameType {
 public:
  explicit GameType(std::string identifier) : Identifier(std::move(identifier)) {}
  std::string Identifier;
};

// An engine command that a feature builds to change a room.
class IEngineCommandRequest {
 public:
  virtual ~IEngineCommandRequest() = default;
  virtual const std::string& Command() const = 0;
  virtual const std::shared_ptr<ByteArrayPayload>& Payload() const = 0;
  virtual const std::shared_ptr<DictionaryGenericPayload>& GenericPayload() const = 0;
};
using CommandRequestPtr = std::shared_ptr<const IEngineCommandRequest>;

// Both payloads exist from construction, so a builder fills them straight away. The getters are
// const but return pointers to mutable payloads, so they can be filled even through a
// CommandRequestPtr; a request already sent can therefore still change.
class CommonEngineCommandRequest final : public IEngineCommandRequest {
 public:
  explicit CommonEngineCommandRequest(std::string command) : _command(std::move(command)) {}
  const std::string& Command() const override { return _command; }
  const std::shared_ptr<ByteArrayPayload>& Payload() const override { return _payload; }
  const std::shared_ptr<DictionaryGenericPayload>& GenericPayload() const override {
    return _genericPayload;
  }

 private:
  std::string _command;
  std::shared_ptr<ByteArrayPayload> _payload = std::make_shared<ByteArrayPayload>();
  std::shared_ptr<DictionaryGenericPayload> _genericPayload =
      std::make_shared<DictionaryGenericPayload>();
};

// The sender's view of how a command fared. Rejected() and RejectedReason() mean something only
// once Received() is true; until then they hold their defaults.
class IEngineCommandResponse {
 public:
  virtual ~IEngineCommandResponse() = default;
  virtual bool Received() const = 0;
  virtual bool Rejected() const = 0;
  virtual const std::string& RejectedReason() const = 0;
  // Raised with the response once the server has answered the request that carried the command.
  virtual const Event<const IEngineCommandResponse&>& ReceivedCallback() const = 0;
};

// The side that handles the server's answer writes the public fields, while the sender sees the
// same object through the const interface.
class AsyncEngineCommandResponse final : public IEngineCommandResponse {
 public:
  bool Received() const override { return IsReceived; }
  bool Rejected() const override { return IsRejected; }
  const std::string& RejectedReason() const override { return Reason; }
  const Event<const IEngineCommandResponse&>& ReceivedCallback() const override {
    return _receivedCallback;
  }
  // Passes this object to the subscribers, who read the fields as they stand, so IsReceived,
  // IsRejected and Reason have to be set first. It sets none of them itself.
  void InvokeCallback() {
    if (_receivedCallback.HasSubscribers()) _receivedCallback.Raise(*this);
  }

  bool IsReceived = false;
  bool IsRejected = false;
  std::string Reason;

 private:
  Event<const IEngineCommandResponse&> _receivedCallback;
};

// A sent command paired with the response to complete for it. The response can be null, so check
// it before writing to it.
struct AsyncInvokedCommand {
  CommandRequestPtr EngineCommandRequest;
  std::shared_ptr<AsyncEngineCommandResponse> AsyncEngineCommandResponse;
};
using InvokedCommands = std::vector<AsyncInvokedCommand>;

// Wraps a request that nobody waits on: the response pointer is left null. Joining a happening
// with a player state uses this.
inline AsyncInvokedCommand Invoked(CommandRequestPtr request) { return {std::move(request), {}}; }

// What a feature needs to act on a room: the state to read and a way to send commands. Sending
// returns at once with a response to watch.
class IEngineConnector {
 public:
  virtual ~IEngineConnector() = default;
  virtual GameStatePtr GameState() const = 0;
  virtual std::shared_ptr<const IEngineCommandResponse> SendCommand(CommandRequestPtr request) = 0;
};

// Records the commands that a feature sends, each with a response to acknowledge.
class AsyncEngineConnector final : public IEngineConnector {
 public:
  // The state is fixed for the connector's lifetime; sending a command does not change what
  // GameState() returns.
  explicit AsyncEngineConnector(GameStatePtr gameState) : _gameState(std::move(gameState)) {}
  GameStatePtr GameState() const override { return _gameState; }
  std::shared_ptr<const IEngineCommandResponse> SendCommand(CommandRequestPtr request) override;
  // Hands over the queued commands in sending order and leaves the queue empty, so each command is
  // pulled once. Whoever pulls them takes on completing their responses.
  InvokedCommands PullInvokedCommands();

 private:
  GameStatePtr _gameState;
  InvokedCommands _invoked;
};

}  // namespace tessary::multiplayer
