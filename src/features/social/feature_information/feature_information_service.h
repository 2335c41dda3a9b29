// Gives data-bound screens the last explanation that a feature handed to the feature information
// system, with its step texts translated.
#pragma once

#include <memory>

#include "app/meta/feature_information/feature_information_model.h"
#include "app/meta/feature_information/feature_information_system.h"
#include "framework/quenby/services/service_base.h"

namespace tessary::social {

class FeatureInformationService final : public quenby::DataService<> {
 public:
  quenby::ModelPtr GetModel() override;
  void Inject(Container& container) override { container.Fill(_featureInformationSystem); }
  void SetFeatureInformation(const FeatureInformationData& data);

 private:
  void Initialize() override;

  FeatureInformationSystem* _featureInformationSystem = nullptr;
  std::shared_ptr<FeatureInformationModel> _model;
};

}  // namespace tessary::social
