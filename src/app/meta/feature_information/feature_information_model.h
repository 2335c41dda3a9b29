// The explanation of a feature as screens show it: a title and its steps, with their texts
// already translated.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/quenby/models/model.h"

namespace tessary {

class FeatureInformationItemModel final : public quenby::Model {
 public:
  quenby::Observable<std::string> TextTranslationKey{*this, "TextTranslationKey"};
  quenby::Observable<std::string> ImageObjectKey{*this, "ImageObjectKey"};
};

class FeatureInformationModel final : public quenby::Model {
 public:
  quenby::Observable<std::string> TitleKey{*this, "TitleKey"};
  quenby::Observable<std::vector<std::shared_ptr<FeatureInformationItemModel>>>
      FeatureInformationItems{*this, "FeatureInformationItems"};
  quenby::Observable<int> FeatureInformationItemsCount{*this, "FeatureInformationItemsCount"};
};

}  // namespace tessary
