// The templates of the help centre's elements, and what places copies of them into a container
// and keeps them, so that a screen can clear what it placed.
#pragma once

#include <type_traits>
#include <vector>
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/assets/engine_fields.h"
#include "playercentre/elements/basic_elements.h"

namespace tessary::playercentre {

class ArticleToggleElement;
class CategoryButtonElement;
class FooterBarElement;
class NavBarElement;
class RatingElement;
class SearchElement;
class UserIdElement;

// One template for each kind of element that a screen places.
struct ElementSource {
  TemplateRef TitleElementTemplate, LogoElementTemplate, NavBarElementTemplate,
      FooterBarElementTemplate, CategoryButtonElementTemplate, SearchElementTemplate,
      ArticleToggleElementTemplate, TextElementTemplate, SpaceElementTemplate,
      UserIdElementTemplate, RatingElement;

  // The template of an element of exactly type T; empty if there is none.
  template <class T>
  const TemplateRef& Get() const {
    if constexpr (std::is_same_v<T, TitleElement>) return TitleElementTemplate;
    if constexpr (std::is_same_v<T, LogoElement>) return LogoElementTemplate;
    if constexpr (std::is_same_v<T, NavBarElement>) return NavBarElementTemplate;
    if constexpr (std::is_same_v<T, FooterBarElement>) return FooterBarElementTemplate;
    if constexpr (std::is_same_v<T, CategoryButtonElement>) return CategoryButtonElementTemplate;
    if constexpr (std::is_same_v<T, SearchElement>) return SearchElementTemplate;
    if constexpr (std::is_same_v<T, ArticleToggleElement>) return ArticleToggleElementTemplate;
    if constexpr (std::is_same_v<T, TextElement>) return TextElementTemplate;
    if constexpr (std::is_same_v<T, SpaceElement>) return SpaceElementTemplate;
    if constexpr (std::is_same_v<T, UserIdElement>) return UserIdElementTemplate;
    if constexpr (std::is_same_v<T, playercentre::RatingElement>) return RatingElement;
    return kNoTemplate;
  }

  void Describe(Fields& f);

 private:
  static inline const TemplateRef kNoTemplate{};
};

class ElementFactory {
 public:
  explicit ElementFactory(const ElementSource* source = nullptr) : _source(source) {}
  void Dispose() { _source = nullptr; }

  // Last in the container, or at `siblingIndex`. Null without a source or a template.
  template <class T>
  T* AddElement(SceneObject& container, int siblingIndex = -1) const {
    if (!_source || !_source->Get<T>()) return nullptr;
    T& element = AssetCatalog::Current().Instantiate<T>(_source->Get<T>().Key, &container);
    if (siblingIndex >= 0) element.Object().SetSiblingIndex(siblingIndex);
    return &element;
  }

 private:
  const ElementSource* _source;
};

class ElementCollection {
 public:
  ElementCollection& Add(BaseElement& element);
  ElementCollection& Remove(const BaseElement& element);
  std::size_t Count() const { return _list.size(); }
  const std::vector<Handle<BaseElement>>& List() const { return _list; }
  // Destroys the objects of those that are still there.
  void Clear();

 private:
  std::vector<Handle<BaseElement>> _list;
};

}  // namespace tessary::playercentre
