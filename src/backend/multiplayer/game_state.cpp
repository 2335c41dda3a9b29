/*
 * Implements reading and copy-on-write editing of a room's state. A MutableMultiplayerGameState
 * wraps the source's command stack and participant states at once, and shares the two room
 * payloads until a mutable accessor copies them. Reads on the wrappers combine their own additions
 * or overrides with what the wrapped object returns, so plain and edited states answer through the
 * same interfaces. The stack queries search newest first, and AsyncEngineConnector queues commands
 * until they are pulled.
 */
#include "backend/multiplayer/game_state.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <limits>

namespace tessary::multiplayer {

// A null payload is replaced by an empty one, so the payload getters never return null and readers
// can dereference them unchecked.
CommonCommandInvocation::CommonCommandInvocation(
    std::int64_t utcTimeInMilliSeconds, std::string command,
    std::shared_ptr<const IGenericPayload> genericPayload, std::shared_ptr<const IPayload> payload,
    std::int64_t invokerUserId, std::int64_t participantId)
    : _time(utcTimeInMilliSeconds),
      _command(std::move(command)),
      _generic(genericPayload ? std::move(genericPayload)
                              : std::make_shared<DictionaryGenericPayload>()),
      _payload(payload ? std::move(payload) : std::make_shared<ByteArrayPayload>()),
      _invoker(invokerUserId),
      _participant(participantId) {}

// The reversed list is built from the member, not from the parameter, which has been moved from by
// then. This relies on _commandInvocations being declared before _reversedCommandInvocations. The
// total is stored as given and is not compared with the list's size.
ListCommandInvocationStack::ListCommandInvocationStack(int totalInvocations,
                                                       std::vector<InvocationPtr> invocations)
    : _commandInvocations(std::move(invocations)),
      _reversedCommandInvocations(_commandInvocations.rbegin(), _commandInvocations.rend()),
      _totalInvocations(totalInvocations) {}

InvocationPtr ListCommandInvocationStack::GetLastInvocation() const {
  return _commandInvocations.empty() ? nullptr : _commandInvocations.back();
}

// A null stack becomes an empty one, so the other methods use _wrapped without a check.
WrappedMutableCommandInvocationStack::WrappedMutableCommandInvocationStack(StackPtr wrapped)
    : _wrapped(wrapped ? std::move(wrapped) : std::make_shared<ListCommandInvocationStack>()) {}

void WrappedMutableCommandInvocationStack::AddCommandInvocation(InvocationPtr invocation) {
  // This copies the pointer, because the insertion below moves from it; the two steps cannot swap
  // places as written.
  _addedCommandInvocations.push_back(invocation);
  // Inserting at the front keeps this list the exact reverse of the added one: after c and then d
  // it holds d, c. Both lists must change together.
  _reversedAddedCommandInvocations.insert(_reversedAddedCommandInvocations.begin(),
                                          std::move(invocation));
}

int WrappedMutableCommandInvocationStack::AvailableInvocations() const {
  return _wrapped->AvailableInvocations() + static_cast<int>(_addedCommandInvocations.size());
}

// The sum is taken in 64 bits and then capped, so it cannot overflow an int. A wrapped total of
// 100 with 2 additions gives 102; 2147483647 with 2 additions stays 2147483647.
int WrappedMutableCommandInvocationStack::TotalInvocations() const {
  // The server's total comes from outside: it may already be the largest there is.
  const std::int64_t total = std::int64_t{_wrapped->TotalInvocations()} +
                             static_cast<std::int64_t>(_addedCommandInvocations.size());
  return static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

// Additions count as newer than anything wrapped, whatever their timestamps say.
InvocationPtr WrappedMutableCommandInvocationStack::GetLastInvocation() const {
  return _addedCommandInvocations.empty() ? _wrapped->GetLastInvocation()
                                          : _addedCommandInvocations.back();
}

std::vector<InvocationPtr> WrappedMutableCommandInvocationStack::GetAllAvailableInvocations()
    const {
  std::vector<InvocationPtr> all = _wrapped->GetAllAvailableInvocations();
  all.insert(all.end(), _addedCommandInvocations.begin(), _addedCommandInvocations.end());
  return all;
}

// Walks the additions newest first, then the wrapped stack newest first. With a, b wrapped and c,
// d added, the order is d, c, b, a. The walk owns its list, so later additions do not affect it.
InvocationEnumerator WrappedMutableCommandInvocationStack::EnumeratorFromTheEnd() const {
  std::vector<InvocationPtr> all = _reversedAddedCommandInvocations;
  for (InvocationEnumerator source = _wrapped->EnumeratorFromTheEnd(); source.MoveNext();)
    all.push_back(source.Current());
  return InvocationEnumerator(std::move(all));
}

InvocationEnumerator WrappedMutableCommandInvocationStack::EnumeratorFromTheBeginning() const {
  return InvocationEnumerator(GetAllAvailableInvocations());
}

// A missing key gives nullopt, which differs from a key that is present with an empty value.
std::optional<std::string> DictionaryParameters::Get(const std::string& key) const {
  const auto found = _dictionary->find(key);
  if (found == _dictionary->end()) return std::nullopt;
  return found->second;
}

std::vector<ParticipantStatePtr> DictionaryParticipantStates::GetAllParticipantState() const {
  std::vector<ParticipantStatePtr> states;
  for (const auto& [user, state] : *_dictionary) states.push_back(state);
  return states;
}

ParticipantStatePtr DictionaryParticipantStates::GetParticipantState(std::int64_t userId) const {
  const auto found = _dictionary->find(userId);
  return found == _dictionary->end() ? nullptr : found->second;
}

namespace {

// Both branches return a new payload object, so the result can be edited without replacing the
// source's payload. An empty source is not asked for its content.
std::shared_ptr<DictionaryGenericPayload> CopyOf(const IGenericPayload& payload) {
  return payload.Empty()
             ? std::make_shared<DictionaryGenericPayload>()
             : std::make_shared<DictionaryGenericPayload>(payload.GetPayloadDictionary());
}

std::shared_ptr<ByteArrayPayload> CopyOf(const IPayload& payload) {
  return payload.Empty() ? std::make_shared<ByteArrayPayload>()
                         : std::make_shared<ByteArrayPayload>(payload.GetByteArray());
}

}  // namespace

// The source must return non-null payloads, since both are dereferenced here.
MutableParticipantState::MutableParticipantState(const IParticipantState& source)
    : MutableGenericState(CopyOf(*source.GenericState())),
      MutableState(CopyOf(*source.State())),
      _userId(source.UserId()),
      // The id of a clan that takes part is not the user's: it must survive a merge.
      _participantId(source.ParticipantId()) {}

MutableParticipantState::MutableParticipantState(std::int64_t userId, std::int64_t participantId)
    : MutableGenericState(std::make_shared<DictionaryGenericPayload>()),
      MutableState(std::make_shared<ByteArrayPayload>()),
      _userId(userId),
      _participantId(participantId) {}

// The first call for a user creates the override and later calls return that same object. The
// passed participant id counts only when the wrapped states have nobody for the user: if user 7 is
// there with participant 42, passing 70 still gives 42. The reference points at an object held by
// shared_ptr, so adding other users does not invalidate it.
MutableParticipantState& WrappedMutableDictionaryParticipantStates::GetMutableParticipantState(
    std::int64_t userId, std::int64_t participantId) {
  auto& entry = _overrideDictionary[userId];
  if (!entry) {
    const ParticipantStatePtr source = _wrapped ? _wrapped->GetParticipantState(userId) : nullptr;
    entry = source ? std::make_shared<MutableParticipantState>(*source)
                   : std::make_shared<MutableParticipantState>(userId, participantId);
  }
  return *entry;
}

// Merges by user id, with overrides applied last so that they win. Wrapped users 1 and 2 with
// overrides for 2 and 3 give three states: 1 from the wrapped object, 2 and 3 from the overrides.
std::vector<ParticipantStatePtr> WrappedMutableDictionaryParticipantStates::GetAllParticipantState()
    const {
  OrderedMap<std::int64_t, ParticipantStatePtr> all;
  if (_wrapped) {
    for (const ParticipantStatePtr& state : _wrapped->GetAllParticipantState())
      all.insert_or_assign(state->UserId(), state);
  }
  for (const auto& [user, state] : _overrideDictionary) all.insert_or_assign(user, state);
  std::vector<ParticipantStatePtr> states;
  for (const auto& [user, state] : all) states.push_back(state);
  return states;
}

ParticipantStatePtr WrappedMutableDictionaryParticipantStates::GetParticipantState(
    std::int64_t userId) const {
  if (const auto found = _overrideDictionary.find(userId); found != _overrideDictionary.end())
    return found->second;
  return _wrapped ? _wrapped->GetParticipantState(userId) : nullptr;
}

// The source itself is not kept, just shared pointers to its parts, so it may be destroyed before
// this state.
MutableMultiplayerGameState::MutableMultiplayerGameState(const IMultiplayerGameState& source)
    : MutableCommandInvocationStack(
          std::make_shared<WrappedMutableCommandInvocationStack>(source.CommandInvocationStack())),
      MutableParticipantStates(
          std::make_shared<WrappedMutableDictionaryParticipantStates>(source.ParticipantStates())),
      _gameMetadata(source.GameMetadata()),
      _genericState(source.GenericState()),
      _state(source.State()) {}

// The copy is made once; the flag stops a later call from copying again and detaching references
// already handed out.
ByteArrayPayload& MutableMultiplayerGameState::MutableState() {
  if (!_stateCopied) {
    _ownState = _state ? CopyOf(*_state) : std::make_shared<ByteArrayPayload>();
    // State() must show the edits, so the read pointer moves to the copy. A pointer taken from
    // State() earlier still refers to the source's payload.
    _state = _ownState;
    _stateCopied = true;
  }
  return *_ownState;
}

// Works like MutableState(), with its own flag, so editing one payload does not copy the other.
DictionaryGenericPayload& MutableMultiplayerGameState::MutableGenericState() {
  if (!_genericStateCopied) {
    _ownGenericState =
        _genericState ? CopyOf(*_genericState) : std::make_shared<DictionaryGenericPayload>();
    _genericState = _ownGenericState;
    _genericStateCopied = true;
  }
  return *_ownGenericState;
}

// Installs a new wrapper over an empty stack, so the total restarts at 0 as well. Pointers to the
// former stack keep the old history, and additions made through them no longer reach this state.
void MutableMultiplayerGameState::ClearCommandInvocationStack() {
  MutableCommandInvocationStack = std::make_shared<WrappedMutableCommandInvocationStack>(
      std::make_shared<ListCommandInvocationStack>());
}

namespace CommandInvocationStackExtensions {

// Keeps the stack's oldest-first order. An empty set of names matches nothing.
std::vector<InvocationPtr> GetAllAvailableInvocations(const ICommandInvocationStack& stack,
                                                      const Names& commands) {
  std::vector<InvocationPtr> found;
  for (const InvocationPtr& invocation : stack.GetAllAvailableInvocations()) {
    if (commands.contains(invocation->Command())) found.push_back(invocation);
  }
  return found;
}

InvocationPtr GetLastInvocation(const ICommandInvocationStack& stack, const Names& commands) {
  const InvocationPtr found =
      GetLastInvocationByPredicateOrNull(stack, [&](const ICommandInvocation& invocation) {
        return commands.contains(invocation.Command());
      });
  if (!found)
    throw std::runtime_error(
        fmt::format("could not find a invocation of commands [{}]", fmt::join(commands, ", ")));
  return found;
}

InvocationPtr GetLastInvocationByPredicate(const ICommandInvocationStack& stack,
                                           const Predicate& predicate,
                                           std::string_view description) {
  const InvocationPtr found = GetLastInvocationByPredicateOrNull(stack, predicate);
  if (!found)
    throw std::runtime_error(
        fmt::format("could not find a invocation that matches the predicate: {}", description));
  return found;
}

// With commands A, B, A, C, oldest first, a predicate for A returns the second A. An empty stack
// gives null without calling the predicate.
InvocationPtr GetLastInvocationByPredicateOrNull(const ICommandInvocationStack& stack,
                                                 const Predicate& predicate) {
  for (InvocationEnumerator walk = stack.EnumeratorFromTheEnd(); walk.MoveNext();) {
    if (predicate(*walk.Current())) return walk.Current();
  }
  return nullptr;
}

}  // namespace CommandInvocationStackExtensions

InvocationPtr MultiplayerEngine::GetLastCommandInvocation(
    const CommandInvocationStackExtensions::Names& commands) const {
  return CommandInvocationStackExtensions::GetLastInvocationByPredicateOrNull(
      *CommandInvocationStack(), [&](const ICommandInvocation& invocation) {
        return commands.contains(invocation.Command());
      });
}

// The caller and the queue share one response object, so what is later written to the queued one
// is visible to the caller.
std::shared_ptr<const IEngineCommandResponse> AsyncEngineConnector::SendCommand(
    CommandRequestPtr request) {
  auto response = std::make_shared<AsyncEngineCommandResponse>();
  _invoked.push_back({std::move(request), response});
  return response;
}

InvokedCommands AsyncEngineConnector::PullInvokedCommands() {
  InvokedCommands pulled = std::move(_invoked);
  // A moved-from vector has an unspecified content, so it is cleared explicitly; otherwise a
  // command might be handed out twice.
  _invoked.clear();
  return pulled;
}

}  // namespace tessary::multiplayer
