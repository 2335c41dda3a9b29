// The remote setting of sharing the game: the message that carries the invite link.
#pragma once

#include <string>

#include "app/shell/settings/application_setting.h"

namespace tessary::social {

struct ShareTheGameConfigData {
  // Must hold "{shareLink}".
  std::string LinkText;
  // A term that, when given, is shared instead of LinkText.
  std::string LinkLocalizationKey;

  void Describe(Fields& f) { f("LinkText", LinkText)("LinkLocalizationKey", LinkLocalizationKey); }
};

class ShareTheGameConfigApplicationSetting final
    : public ApplicationSetting<ShareTheGameConfigData> {
 public:
  explicit ShareTheGameConfigApplicationSetting(vantor::ICommonMethods& commonMethods)
      : ApplicationSetting(commonMethods, "ShareTheGameConfig") {}
};

}  // namespace tessary::social
