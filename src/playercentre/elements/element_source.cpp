#include "playercentre/elements/element_source.h"

#include "playercentre/elements/help_elements.h"

namespace tessary::playercentre {

void ElementSource::Describe(Fields& f) {
  f("TitleElementTemplate", TitleElementTemplate);
  f("CategoryButtonElementTemplate", CategoryButtonElementTemplate);
  f("ArticleToggleElementTemplate", ArticleToggleElementTemplate);
  f("TextElementTemplate", TextElementTemplate)("SpaceElementTemplate", SpaceElementTemplate);
  f("RatingElement", RatingElement);
}

template <>
const TemplateRef& ElementSource::Get<TitleElement>() const {
  return TitleElementTemplate;
}
template <>
const TemplateRef& ElementSource::Get<CategoryButtonElement>() const {
  return CategoryButtonElementTemplate;
}
template <>
const TemplateRef& ElementSource::Get<ArticleToggleElement>() const {
  return ArticleToggleElementTemplate;
}
template <>
const TemplateRef& ElementSource::Get<TextElement>() const {
  return TextElementTemplate;
}
template <>
const TemplateRef& ElementSource::Get<SpaceElement>() const {
  return SpaceElementTemplate;
}
template <>
const TemplateRef& ElementSource::Get<playercentre::RatingElement>() const {
  return RatingElement;
}

ElementCollection& ElementCollection::Add(BaseElement& element) {
  _list.emplace_back(element);
  return *this;
}

ElementCollection& ElementCollection::Remove(const BaseElement& element) {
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
