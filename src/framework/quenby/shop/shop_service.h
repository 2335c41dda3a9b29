// The shop for screens: one model per shop, holding a model per offer group, which holds a model
// per current offer. A group whose offers stay the same keeps its models and only updates them; a
// new pick makes new ones, and every shop that shows the group hears of it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/quenby/models/model.h"
#include "framework/quenby/models/model_descriptor.h"
#include "framework/quenby/services/service_base.h"
#include "framework/quenby/shop/shop_system.h"

namespace tessary::quenby {

using IShopOfferModel = IUpdateableModel<ShopOffer>;

// The base of the models that show one offer; the class is named by its group's descriptor.
class ScheduledOfferModelBase : public Model, public IShopOfferModel {
 public:
  void UpdateModel(const ShopOffer& offer) override;

  Observable<std::optional<DateTimeOffset>> EnableAt{*this, "EnableAt"};
  Observable<std::optional<DateTimeOffset>> RescheduleAt{*this, "RescheduleAt"};
  Observable<bool> IsEnabled{*this, "IsEnabled"};

 protected:
  // Shows the offer's product and contents.
  virtual void Update(const ShopOffer& offer) = 0;
};

using ShopOfferModelPtr = std::shared_ptr<ScheduledOfferModelBase>;

class ShopOfferGroupModel final : public Model {
 public:
  Observable<std::string> OfferGroupId{*this, "OfferGroupId"};
  Observable<std::vector<ShopOfferModelPtr>> Offers{*this, "Offers"};
};

class ShopModel final : public Model {
 public:
  Observable<std::vector<std::shared_ptr<ShopOfferGroupModel>>> OfferGroups{*this, "OfferGroups"};
};

struct ShopOfferGroup {
  std::string OfferGroupId;
  // Its schema is the class of the group's offer models.
  std::shared_ptr<quenby::ModelDescriptor> ModelDescriptor;

  void Describe(Fields& f);
};

class ShopModelParameters final : public IModelParameters {
 public:
  void Describe(Fields& f) override;

  std::string ShopId;
  std::vector<ShopOfferGroup> ShopOfferGroups;
};

class ShopService final : public SystemService<IShopSystem, DataService<ShopModelParameters>> {
 public:
  // The same model for one shop id, with its groups as the parameters give them.
  ModelPtr GetModel(const ShopModelParameters* parameters) override;
  std::shared_ptr<ShopOfferGroupModel> GetShopOfferGroupModel(const ShopOfferGroup& group);

 private:
  struct ShopOfferModelCacheEntry {
    std::string OfferListKey;
    std::shared_ptr<quenby::ShopOfferGroupModel> ShopOfferGroupModel;
    quenby::ShopOfferGroup ShopOfferGroup;
  };

  void Initialize() override;
  std::shared_ptr<ShopOfferGroupModel> CreateShopOfferGroupModel(
      const ShopOfferGroup& group, const std::vector<ShopOffer>& offerList);
  void OnOfferGroupExpired(const std::string& offerGroupId);
  void RefreshShopModels(const std::shared_ptr<ShopOfferGroupModel>& shopOfferGroupModel);

  std::map<std::string, std::shared_ptr<ShopModel>> _shopModels;
  std::map<std::string, ShopOfferModelCacheEntry> _shopOfferGroups;
};

}  // namespace tessary::quenby
