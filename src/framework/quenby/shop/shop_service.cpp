/*
 * Turns the shop system's listings into models for screens and caches them, shops by shop id and
 * groups by group id. Shops that show the same group share its model. When a group expires, it is
 * listed again and the resulting model is put into the shops that hold the group.
 */
#include "framework/quenby/shop/shop_service.h"

#include "platform/engine/assets/engine_fields.h"

namespace tessary::quenby {

// An offer with an EnableAt is still in its cooldown, hence disabled. The subclass's Update runs
// last and finds these fields set.
void ScheduledOfferModelBase::UpdateModel(const ShopOffer& offer) {
  EnableAt = offer.EnableAt;
  RescheduleAt = offer.RescheduleAt;
  IsEnabled = !offer.EnableAt.has_value();
  Update(offer);
}

void ShopOfferGroup::Describe(Fields& f) {
  f("OfferGroupId", OfferGroupId)("ModelDescriptor", ModelDescriptor);
}

void ShopModelParameters::Describe(Fields& f) {
  f("ShopId", ShopId)("ShopOfferGroups", ShopOfferGroups);
}

void ShopService::Initialize() {
  System().OnOfferGroupExpired.Subscribe(*this, &ShopService::OnOfferGroupExpired);
}

ModelPtr ShopService::GetModel(const ShopModelParameters* parameters) {
  if (!parameters) throw std::invalid_argument("ShopService needs the shop's parameters");
  // The same shop id gives the same model object again, with its groups replaced.
  std::shared_ptr<ShopModel>& model = _shopModels[parameters->ShopId];
  if (!model) model = std::make_shared<ShopModel>();
  std::vector<std::shared_ptr<ShopOfferGroupModel>> groups;
  for (const ShopOfferGroup& group : parameters->ShopOfferGroups)
    groups.push_back(GetShopOfferGroupModel(group));
  model->OfferGroups = std::move(groups);
  return model;
}

std::shared_ptr<ShopOfferGroupModel> ShopService::GetShopOfferGroupModel(
    const ShopOfferGroup& group) {
  const std::vector<ShopOffer> offers = System().ListOffersInGroup(group.OfferGroupId);
  std::string key;
  // Offers a and b give "a|b", so a change of order counts as a new list too.
  for (const ShopOffer& offer : offers) key += (key.empty() ? "" : "|") + offer.OfferId;

  ShopOfferModelCacheEntry& entry = _shopOfferGroups[group.OfferGroupId];
  // The key alone is not enough: a new entry has an empty one, just like a group without offers.
  if (!entry.ShopOfferGroupModel || entry.OfferListKey != key) {
    entry.OfferListKey = key;
    entry.ShopOfferGroup = group;
    entry.ShopOfferGroupModel = CreateShopOfferGroupModel(group, offers);
  }
  // New and kept models alike get their data here. Pairing by position works because equal keys
  // mean the same offers in the same order.
  const auto& models = entry.ShopOfferGroupModel->Offers();
  for (std::size_t i = 0; i < models.size() && i < offers.size(); ++i)
    models[i]->UpdateModel(offers[i]);
  return entry.ShopOfferGroupModel;
}

std::shared_ptr<ShopOfferGroupModel> ShopService::CreateShopOfferGroupModel(
    const ShopOfferGroup& group, const std::vector<ShopOffer>& offerList) {
  auto model = std::make_shared<ShopOfferGroupModel>();
  model->OfferGroupId = group.OfferGroupId;
  std::vector<ShopOfferModelPtr> offers;
  for (std::size_t i = 0; i < offerList.size(); ++i) {
    // A group without a descriptor passes as long as it lists no offers; the first offer makes it
    // throw.
    ShopOfferModelPtr offer = group.ModelDescriptor
                                  ? group.ModelDescriptor->InstantiateAs<ScheduledOfferModelBase>()
                                  : nullptr;
    if (!offer) {
      throw std::invalid_argument("The offers of " + group.OfferGroupId +
                                  " need a descriptor of an offer model");
    }
    offers.push_back(std::move(offer));
  }
  model->Offers = std::move(offers);
  return model;
}

void ShopService::OnOfferGroupExpired(const std::string& offerGroupId) {
  const auto entry = _shopOfferGroups.find(offerGroupId);
  if (entry == _shopOfferGroups.end()) return;
  // A copy, since GetShopOfferGroupModel may assign to this very cache entry while it still reads
  // its argument.
  const ShopOfferGroup group = entry->second.ShopOfferGroup;
  RefreshShopModels(GetShopOfferGroupModel(group));
}

void ShopService::RefreshShopModels(
    const std::shared_ptr<ShopOfferGroupModel>& shopOfferGroupModel) {
  for (const auto& [id, shop] : _shopModels) {
    auto groups = shop->OfferGroups();
    const auto held = std::ranges::find_if(groups, [&](const auto& group) {
      return group->OfferGroupId() == shopOfferGroupModel->OfferGroupId();
    });
    // Shops without the group keep their list untouched.
    if (held == groups.end()) continue;
    *held = shopOfferGroupModel;
    shop->OfferGroups = std::move(groups);
  }
}

}  // namespace tessary::quenby
