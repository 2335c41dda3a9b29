// The help: the support service's own answers where it has them, else the centre's pages of the
// help desk's articles, from their categories to an article, with a search.
#pragma once

#include "playercentre/elements/element_source.h"
#include "playercentre/screens/abstract_view_wrapper.h"

namespace tessary::playercentre {

class NavigationController;

class HelpCenterWrapper final : public AbstractViewWrapper, public IHelpCenter {
 public:
  static constexpr std::string_view Tag = "Help Center";

  void Open(Language language) override { Open(language, {}); }
  void Open(Language language, JsonObject cif) override;
  void OpenLegacy(Language language, JsonObject cif) override;
  void OpenWithoutLogin(Language language, JsonObject cif) override;
  // Where the support service has no answers of its own to show.
  void ShowOwnPages();

  const ElementSource& GetElementSource() const { return _elementSource; }
  ElementSource& GetElementSource() { return _elementSource; }
  NavigationController& Navigation() const { return *_navigation; }

  void Describe(Fields& f) override;

 private:
  Handle<NavigationController> _navigation;
  ElementSource _elementSource;
  std::optional<Language> _lastLanguage;
};

}  // namespace tessary::playercentre
