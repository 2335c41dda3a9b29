// The player's data: a copy of it, its removal, and the choices given to the consent service.
#pragma once

#include "playercentre/data/data_management_views.h"
#include "playercentre/screens/abstract_view_wrapper.h"

namespace tessary::playercentre {

class DataManagementWrapper final : public AbstractViewWrapper, public IDataManagement {
 public:
  void Open(Language language) override;
  void Describe(Fields& f) override;

 private:
  void Awake() override;
  void OnEnable() override;

  Handle<TitleElement> _title;
  Handle<TextElement> _description;
  Handle<ButtonElement> _requestDataButton, _removeDataButton, _privacySettingsButton,
      _closeWrapperButton;
  Handle<RequestDataView> _requestDataView;
  Handle<RemoveDataView> _removeDataView;
};

}  // namespace tessary::playercentre
