/*
 * Keeps one model per requested family in step with the lives system. The system's events tell
 * which item a family has now, and the item's own events carry the later changes of quantity,
 * expiry and removal. GetModel fills a new model from the system's current state and stores it;
 * from then on the handlers set up in Initialize find it by family name. Events for a family that
 * has no model are dropped.
 */
#include "framework/quenby/lives/lives_service.h"

namespace tessary::quenby {
namespace {

// An empty time stays empty, so the absence of an expiry or of a due renewal reaches the model as
// no value.
std::optional<DateTimeOffset> WithZeroOffset(const std::optional<DateTime>& utc) {
  return utc ? std::optional(DateTimeOffset(*utc, TimeSpan())) : std::nullopt;
}

}  // namespace

void LifeModel::SetQuantity(std::int64_t quantity) {
  Quantity = quantity;
  // Reaching the maximum includes going past it: 7 lives with a maximum of 5 count as full.
  IsMaxQuantityReached = Quantity() >= std::int64_t{MaxRenewQuantity()};
}

void LifeModel::SetLivesItem(const IReadOnlyItem* item) {
  // The former item is let go first; otherwise its later changes would overwrite the count of the
  // new one.
  if (_livesItem) _livesItem->QuantityChanged.Unsubscribe(*this);
  _livesItem = item;
  if (!item) {
    Quantity = 0;
    return;
  }
  Quantity = item->Quantity();
  MaxRenewQuantity = item->Template().GetValue(life::max_renew_quantity);
  IsMaxQuantityReached = Quantity() >= std::int64_t{MaxRenewQuantity()};
  item->QuantityChanged.Subscribe(*this, &LifeModel::SetQuantity);
}

void LifeModel::SetInfiniteLivesItem(const IReadOnlyItem* item) {
  // The system can report the same item twice in a row when it merges infinite lives, and
  // unsubscribing first keeps one set of handlers on it.
  if (_infiniteLivesItem) {
    _infiniteLivesItem->ExpiresAtUtcChanged.Unsubscribe(*this);
    _infiniteLivesItem->Removed.Unsubscribe(*this);
  }
  _infiniteLivesItem = item;
  if (!item) return;
  InfiniteExpirationUtc = WithZeroOffset(item->ExpiresAtUtc());
  IsInfinite = !item->IsRemoved();
  item->ExpiresAtUtcChanged.Subscribe(*this, [this](std::optional<DateTime> expiry) {
    InfiniteExpirationUtc = WithZeroOffset(expiry);
  });
  item->Removed.Subscribe(*this, [this] { IsInfinite = false; });
}

void LivesService::Initialize() {
  // Unsubscribing first leaves one handler per event even if this runs more than once.
  System().FamilyLifeItemChanged.Unsubscribe(*this);
  System().FamilyInfiniteLifeItemChanged.Unsubscribe(*this);
  System().FamilyNextRenewUtcChanged.Unsubscribe(*this);
  System().FamilyLifeItemChanged.Subscribe(
      *this, [this](const std::string& family, const IReadOnlyItem* item) {
        if (LifeModel* model = Find(family)) model->SetLivesItem(item);
      });
  System().FamilyInfiniteLifeItemChanged.Subscribe(
      *this, [this](const std::string& family, const IReadOnlyItem* item) {
        if (LifeModel* model = Find(family)) model->SetInfiniteLivesItem(item);
      });
  System().FamilyNextRenewUtcChanged.Subscribe(
      *this, [this](const std::string& family, std::optional<DateTime> at) {
        if (LifeModel* model = Find(family)) model->NextRenewUtc = WithZeroOffset(at);
      });
}

LifeModel* LivesService::Find(const std::string& family) {
  const auto model = _models.find(family);
  return model != _models.end() ? model->second.get() : nullptr;
}

ModelPtr LivesService::GetModel(const LifeModelParameters* parameters) {
  const std::string family = parameters ? parameters->Family : "";
  if (Find(family)) return _models.at(family);
  auto model = std::make_shared<LifeModel>(family);
  model->NextRenewUtc = WithZeroOffset(System().GetLifeNextRenewUtc(family));
  model->SetLivesItem(System().GetLifeItem(family));
  // Throws std::out_of_range for a family that no template names. The model is stored only after
  // this, so such a request leaves no entry behind.
  model->SetInfiniteLivesItem(System().GetInfiniteLifeItem(family));
  _models.emplace(family, model);
  return model;
}

}  // namespace tessary::quenby
