/*
 * Looks up picks in memory and writes the whole map through at each change.
 */
#include "framework/quenby/shop/storage_handler.h"

namespace tessary::quenby {

std::optional<StoredSelection> StorageHandler::GetStoredSelection(
    const std::string& offerGroupId) const {
  const auto entry = _map.find(offerGroupId);
  return entry != _map.end() ? std::optional(entry->second) : std::nullopt;
}

void StorageHandler::StoreSelection(const std::string& offerGroupId, StoredSelection selection) {
  // The caller may leave the id unset, but the stored list is keyed by this field when read back.
  selection.OfferGroupId = offerGroupId;
  _map.insert_or_assign(offerGroupId, std::move(selection));
  _vantorIntegration.WriteStoredSelection(_map);
}

}  // namespace tessary::quenby
