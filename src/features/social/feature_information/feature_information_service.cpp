/*
 * Turns each update from the feature information system into one lasting model, whose item list is
 * replaced as a whole.
 */
#include "features/social/feature_information/feature_information_service.h"

#include "platform/engine/terms/terms.h"

namespace tessary::social {

void FeatureInformationService::Initialize() {
  // Dropping an earlier subscription first keeps a repeated Initialize from handling each update
  // twice.
  _featureInformationSystem->OnFeatureInformationUpdated.Unsubscribe(*this);
  _featureInformationSystem->OnFeatureInformationUpdated.Subscribe(
      *this, [this](const FeatureInformationData& data) { SetFeatureInformation(data); });
}

quenby::ModelPtr FeatureInformationService::GetModel() {
  if (!_model) _model = std::make_shared<FeatureInformationModel>();
  return _model;
}

void FeatureInformationService::SetFeatureInformation(const FeatureInformationData& data) {
  // Called for its side effect: an update may arrive before a screen has asked for the model.
  GetModel();
  std::vector<std::shared_ptr<FeatureInformationItemModel>> items;
  for (const FeatureInformationItem& item : data.FeatureInformationItems) {
    auto& model = *items.emplace_back(std::make_shared<FeatureInformationItemModel>());
    // Holds the translated text despite its name, whereas TitleKey below is passed on
    // untranslated.
    model.TextTranslationKey = Terms::Current().Translate(item.TextTranslationKey);
    model.ImageObjectKey = item.ImageObjectKey;
  }
  _model->FeatureInformationItems = std::move(items);
  _model->TitleKey = data.TitleKey;
}

}  // namespace tessary::social
