// The base of the centre's screens. Opening one opens the centre.
#pragma once

#include "platform/engine/scene/component.h"
#include "playercentre/i_kol_center.h"

namespace tessary::playercentre {

class AbstractViewWrapper : public Component, public virtual IViewWrapper {
 public:
  void Open(Language language) override;
  void Close() override;

 protected:
  Language _language = Language::EN_US;
};

}  // namespace tessary::playercentre
