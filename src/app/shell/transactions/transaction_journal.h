// Keeps each currency transaction whose goods wait on its purchases until it is over, so that one
// that a closing game cut short is seen through in the next run. Each purchase in it keeps the id
// that it was first sent with, and the server applies a purchase once, so sending it again is safe.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/data/fields.h"

namespace tessary {

class IPersistence;

struct JournalPurchase {
  std::string CurrencyId;  // The game's, such as "Coin".
  std::int64_t Amount = 0;
  bool Deposit = false;  // Else a consumption.
  std::string TransactionId;
  std::string Product;  // A product bought whole, in place of a currency; it pays as a consumption.

  void Describe(Fields& f);
};

struct JournalMinutes {
  std::string CurrencyId;
  std::int64_t Minutes = 0;

  void Describe(Fields& f);
};

// The consumptions, then the deposits once every consumption went through, then the minutes of
// unlimited supply once everything did.
struct JournalEntry {
  std::string Id;
  std::string Reason;
  std::vector<JournalPurchase> Purchases;
  std::vector<JournalMinutes> Minutes;
  std::string MinutesReason;  // Empty: the reason.

  // Whether a run that ends halfway could lose what it gives.
  bool NeedsKeeping() const;
  void Describe(Fields& f);
};

class TransactionJournal {
 public:
  explicit TransactionJournal(IPersistence& persistence) : _persistence(persistence) {}

  // What earlier runs began and did not finish.
  std::vector<JournalEntry> Unfinished() const;
  // Keeps the entry, in place of one of the same id.
  void Begin(const JournalEntry& entry);
  void End(const std::string& id);

 private:
  std::vector<JournalEntry> Entries() const;

  IPersistence& _persistence;
  std::vector<std::string> _begunHere;
};

}  // namespace tessary
