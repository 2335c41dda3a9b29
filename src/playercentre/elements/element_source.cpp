/*
 * Ties each element template to its name in the asset data, and tracks placed elements through
 * handles so that a screen can destroy them together.
 */
#include "playercentre/elements/element_source.h"

namespace tessary::playercentre {

void ElementSource::Describe(Fields& f) {
  f("TitleElementTemplate", TitleElementTemplate)("LogoElementTemplate", LogoElementTemplate);
  f("NavBarElementTemplate", NavBarElementTemplate);
  f("FooterBarElementTemplate", FooterBarElementTemplate);
  f("CategoryButtonElementTemplate", CategoryButtonElementTemplate);
  f("SearchElementTemplate", SearchElementTemplate);
  f("ArticleToggleElementTemplate", ArticleToggleElementTemplate);
  f("TextElementTemplate", TextElementTemplate)("SpaceElementTemplate", SpaceElementTemplate);
  f("UserIdElementTemplate", UserIdElementTemplate)("RatingElement", RatingElement);
}

ElementCollection& ElementCollection::Add(BaseElement& element) {
  _list.emplace_back(element);
  return *this;
}

ElementCollection& ElementCollection::Remove(const BaseElement& element) {
  // Matches by address, so an element added twice loses both entries. Its object is not destroyed,
  // and entries whose element is already gone stay until Clear.
  std::erase_if(_list, [&](const Handle<BaseElement>& held) { return held && &*held == &element; });
  return *this;
}

void ElementCollection::Clear() {
  for (const Handle<BaseElement>& element : _list) {
    if (element) element->Object().Destroy();
  }
  _list.clear();
}

}  // namespace tessary::playercentre
