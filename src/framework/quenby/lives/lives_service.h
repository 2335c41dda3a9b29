// The lives of one family as a model for screens: the count, whether it is full, when the next life
// comes and whether infinite lives are on. It follows the lives system and the items themselves.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/quenby/lives/lives_system.h"
#include "framework/quenby/models/model.h"
#include "framework/quenby/services/service_base.h"

namespace tessary::quenby {

class LifeModel final : public Model {
 public:
  explicit LifeModel(std::string familyName = {}) : FamilyName(std::move(familyName)) {}

  // Forgets the item it showed; none leaves the count at 0 and the maximum as it was.
  void SetLivesItem(const IReadOnlyItem* item);
  // None leaves the infinite state as it was, which the removal of the item has cleared already.
  void SetInfiniteLivesItem(const IReadOnlyItem* item);

  const std::string FamilyName;
  Observable<std::int64_t> Quantity{*this, "Quantity"};
  Observable<int> MaxRenewQuantity{*this, "MaxRenewQuantity"};
  Observable<bool> IsMaxQuantityReached{*this, "IsMaxQuantityReached"};
  Observable<std::optional<DateTimeOffset>> NextRenewUtc{*this, "NextRenewUtc"};
  Observable<bool> IsInfinite{*this, "IsInfinite"};
  Observable<std::optional<DateTimeOffset>> InfiniteExpirationUtc{*this, "InfiniteExpirationUtc"};

 private:
  void SetQuantity(std::int64_t quantity);

  const IReadOnlyItem* _livesItem = nullptr;
  const IReadOnlyItem* _infiniteLivesItem = nullptr;
};

class LifeModelParameters final : public IModelParameters {
 public:
  void Describe(Fields& f) override { f("Family", Family); }
  std::string Family;
};

class LivesService final : public SystemService<ILivesSystem, DataService<LifeModelParameters>> {
 public:
  // One model per family, made at the first request.
  ModelPtr GetModel(const LifeModelParameters* parameters) override;

 private:
  void Initialize() override;
  LifeModel* Find(const std::string& family);

  std::map<std::string, std::shared_ptr<LifeModel>> _models;
};

}  // namespace tessary::quenby
