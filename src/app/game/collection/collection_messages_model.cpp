/*
 * Collects messages by key, keeps them saved in Preferences, and hands them out to the registered
 * receivers. New ones gather in _pending; a run moves them to _handingOut, serves the major
 * receivers and then the minor ones, and clears that list at the end. A filled _handingOut also
 * marks a run in progress. Both lists are saved together, so what an interrupted run held is
 * pending again at the next start.
 */
#include "app/game/collection/collection_messages_model.h"

#include "app/game/collection/collection_messages_view.h"
#include "app/ui/common/report_failure.h"
#include "platform/core/async/waits.h"
#include "platform/core/data/json.h"
#include "platform/core/files/preferences.h"
#include "platform/core/math/rounding.h"

namespace tessary {
namespace {

constexpr std::string_view kCacheKey = "CollectionMessagesCache";

std::vector<CollectionMessage> GetCachedMessages() {
  const std::string text = Preferences::Shared().GetString(kCacheKey);
  // Blank text means nothing was saved, and is not reported as broken data.
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return {};
  try {
    return FromJsonText<std::vector<CollectionMessage>>(text);
  } catch (const DataError&) {
    ReportFailure(std::current_exception());
    return {};
  }
}

}  // namespace

CollectionMessagesModel::CollectionMessagesModel(const CollectionMessagesConfig& config)
    : _config(config) {
  // Goes through the normal way in, which drops keys that no longer have a definition and merges a
  // key saved from both lists: 5 and 3 become one message of 8.
  for (const CollectionMessage& message : GetCachedMessages()) AddCollectionMessage(message);
}

void CollectionMessagesModel::AddCollectionMessage(const CollectionMessage& message) {
  if (!GetCollectionMessageDefinitionByKey(_config.Definitions, message.Key)) return;
  const auto waiting = std::ranges::find(_pending, message.Key, &CollectionMessage::Key);
  if (waiting == _pending.end()) {
    _pending.push_back(message);
  } else {
    // Added in 64 bits, since two large amounts could overflow an int. The multiplier of the
    // message already waiting stays.
    waiting->Amount = SaturatingCast<int>(std::int64_t{waiting->Amount} + message.Amount);
  }
  CacheMessages();
}

void CollectionMessagesModel::RegisterReceiver(ICollectionMessagesReceiver& target, bool major,
                                               int priority) {
  // Ended receivers go first; otherwise a new one at the same address would pass for already
  // registered.
  std::erase_if(_receivers, [](const Receiver& receiver) { return !receiver.Life; });
  if (std::ranges::count(_receivers, &target, &Receiver::Target) > 0) {
    CDebug::LogWarning("Target already registered");
    return;
  }
  _hasHadReceivers = true;
  // Keeps the list from high to low priority, with equals in order of registration: a 3 added to
  // 5, 3, 1 lands after the other 3. The cast throws when the target is not an Owner.
  _receivers.insert(
      std::ranges::upper_bound(_receivers, priority, std::greater(), &Receiver::Priority),
      {dynamic_cast<Owner&>(target), &target, major, priority});
}

void CollectionMessagesModel::UnregisterReceiver(ICollectionMessagesReceiver& target) {
  std::erase_if(_receivers, [&](const Receiver& receiver) { return receiver.Target == &target; });
}

Task<> CollectionMessagesModel::AllocateCollectionMessages(Handle<CollectionMessagesView> view) {
  if (!_handingOut.empty()) co_return;
  if (!_pending.empty()) {
    // Until a first receiver has registered, the messages stay pending for a later call.
    if (!_hasHadReceivers) co_return;
    // Leaves _pending empty for messages that arrive during the run; they wait for the next one.
    _handingOut = std::exchange(_pending, {});
    view->ShowView();
    co_await PerformMajorAllocation(view);
    co_await PerformMinorAllocation(view);
    view->HideView();
    _handingOut.clear();
    CacheMessages();
  }
  // Also raised when nothing was pending, but not by the early returns above.
  OnAllMessagesAnimated.Raise();
}

Task<> CollectionMessagesModel::PerformMajorAllocation(Handle<CollectionMessagesView> view) {
  // Loops over a copy, because receivers may come and go during the awaits.
  for (const Receiver& receiver : std::vector(_receivers)) {
    if (!receiver.Major) continue;
    for (const Delivery& delivery : DeliveriesTo(receiver)) {
      co_await Fly(view, delivery);
      co_await Book(delivery);
    }
  }
}

Task<> CollectionMessagesModel::PerformMinorAllocation(Handle<CollectionMessagesView> view) {
  std::vector<Delivery> deliveries;
  for (const Receiver& receiver : std::vector(_receivers)) {
    if (!receiver.Major) std::ranges::move(DeliveriesTo(receiver), std::back_inserter(deliveries));
  }
  std::vector<Task<>> flights;
  for (const Delivery& delivery : deliveries) flights.push_back(Fly(view, delivery));
  co_await WhenAll(flights);
  // Booking starts only after all flights have ended, and goes one by one.
  for (const Delivery& delivery : deliveries) co_await Book(delivery);
}

std::vector<CollectionMessagesModel::Delivery> CollectionMessagesModel::DeliveriesTo(
    const Receiver& receiver) const {
  if (!receiver.Life) return {};
  std::vector<Delivery> deliveries;
  try {
    // Every receiver is offered the full list, as nothing is taken out of it between receivers.
    for (auto& data : receiver.Target->FilterCollectionMessagesToReceive(_handingOut))
      deliveries.push_back({receiver, std::move(data)});
  } catch (...) {
    ReportFailure(std::current_exception(), this);
  }
  return deliveries;
}

// Takes the delivery by value, so that the coroutine owns it across its awaits. A failed flight is
// only reported, and the item is still booked.
Task<> CollectionMessagesModel::Fly(Handle<CollectionMessagesView> view, Delivery delivery) {
  try {
    co_await SuppressCancellation(view->AnimateCollectedItems(delivery.Data, delivery.To.Major));
  } catch (...) {
    ReportFailure(std::current_exception(), this);
  }
}

Task<> CollectionMessagesModel::Book(Delivery delivery) {
  // The receiver may have ended while the item was flying.
  if (!delivery.To.Life) co_return;
  try {
    co_await SuppressCancellation(delivery.To.Target->AllocateCollectionMessages(delivery.Data));
  } catch (...) {
    ReportFailure(std::current_exception(), this);
  }
}

void CollectionMessagesModel::CacheMessages() const {
  std::vector<CollectionMessage> all = _handingOut;
  all.insert(all.end(), _pending.begin(), _pending.end());
  Preferences::Shared().SetString(kCacheKey, all.empty() ? "" : ToJsonText(all));
}

}  // namespace tessary
