/*
 * Stores unfinished transactions as one list under one name. Each change reads the whole list,
 * alters it and puts it back. A second list, held only in memory, remembers which entries this run
 * began, and so tells a transaction still under way from one that an earlier run left.
 */
#include "app/shell/transactions/transaction_journal.h"

#include <algorithm>

#include "foundation/storage/persistence.h"

namespace tessary {
namespace {

constexpr std::string_view kRecordName = "unfinished_transactions";

}  // namespace

void JournalPurchase::Describe(Fields& f) {
  f("currency", CurrencyId)("amount", Amount)("deposit", Deposit)("id", TransactionId)("product",
                                                                                       Product);
}

void JournalMinutes::Describe(Fields& f) { f("currency", CurrencyId)("minutes", Minutes); }

// True when at least two of consumptions, deposits and minutes are present, since then one waits
// on another. One consumption and one deposit: 1 deposit among 2 purchases, so both kinds are
// there, true. Two consumptions alone: false.
bool JournalEntry::NeedsKeeping() const {
  const auto deposits = std::ranges::count(Purchases, true, &JournalPurchase::Deposit);
  const bool consumes = std::cmp_less(deposits, Purchases.size());
  return (consumes && (deposits > 0 || !Minutes.empty())) || (deposits > 0 && !Minutes.empty());
}

void JournalEntry::Describe(Fields& f) {
  f("id", Id)("reason", Reason)("purchases", Purchases)("minutes", Minutes)("minutesReason",
                                                                            MinutesReason);
}

std::vector<JournalEntry> TransactionJournal::Unfinished() const {
  std::vector<JournalEntry> entries = Entries();
  // Entries begun in this run may still be in progress; returning them would send them a second
  // time.
  std::erase_if(entries, [this](const JournalEntry& entry) {
    return std::ranges::count(_begunHere, entry.Id) > 0;
  });
  return entries;
}

void TransactionJournal::Begin(const JournalEntry& entry) {
  std::vector<JournalEntry> entries = Entries();
  std::erase_if(entries, [&](const JournalEntry& kept) { return kept.Id == entry.Id; });
  entries.push_back(entry);
  _persistence.Put(kRecordName, std::move(entries));
  _begunHere.push_back(entry.Id);
}

void TransactionJournal::End(const std::string& id) {
  std::vector<JournalEntry> entries = Entries();
  // Writes only if an entry was removed; most simple transactions were never kept.
  if (std::erase_if(entries, [&](const JournalEntry& kept) { return kept.Id == id; }) > 0)
    _persistence.Put(kRecordName, std::move(entries));
  std::erase(_begunHere, id);
}

std::vector<JournalEntry> TransactionJournal::Entries() const {
  return _persistence.Get<std::vector<JournalEntry>>(kRecordName);
}

}  // namespace tessary
