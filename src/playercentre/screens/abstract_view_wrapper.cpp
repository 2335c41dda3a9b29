#include "playercentre/screens/abstract_view_wrapper.h"

#include "platform/engine/scene/scene_object.h"
#include "playercentre/kol_center.h"

namespace tessary::playercentre {

void AbstractViewWrapper::Open(Language language) {
  _language = language;
  // The centre goes first, so that the screen wakes in the right language.
  KolCenter::Instance().OnWrapperOpened(*this, language);
  Object().SetActive(true);
  Object().SetAsLastSibling();
  OnOpened.Raise();
}

void AbstractViewWrapper::Close() {
  OnClosed.Raise();
  Object().SetActive(false);
  KolCenter::Instance().OnWrapperClosed(*this);
}

}  // namespace tessary::playercentre
