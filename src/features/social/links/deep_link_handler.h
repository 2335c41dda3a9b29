// Opens the game at one feature when a deep link names it. Handlers are assets that the deep links'
// service lists; each is told of every link whose feature is its own, in any letter case.
#pragma once

#include <string>

#include "features/social/links/deep_link.h"
#include "framework/quenby/services/service_base.h"
#include "platform/core/async/task.h"

namespace tessary::social {

class DeepLinkHandler : public quenby::ServiceBase {
 public:
  const std::string& Feature() const { return _feature; }
  virtual Task<> Execute(DeepLink deepLink) = 0;

  void Describe(Fields& f) override { f("Feature", _feature); }

 private:
  std::string _feature;
};

}  // namespace tessary::social
