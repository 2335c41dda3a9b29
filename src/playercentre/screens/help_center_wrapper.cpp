/*
 * Sends a request for help to the support service, in one of three ways, and keeps the language it
 * was asked for in. None of these activates this screen; that is left to ShowOwnPages, which uses
 * the kept language and starts the navigation at the main page.
 */
#include "playercentre/screens/help_center_wrapper.h"

#include "foundation/logging/core_logger.h"
#include "platform/engine/assets/engine_fields.h"
#include "playercentre/help/navigation_controller.h"
#include "playercentre/kol_center.h"
#include "playercentre/text/localisation.h"

namespace tessary::playercentre {

namespace {

// The id of the first page; any but 0, which would count as read already.
constexpr std::int64_t kMainPageId = 1;

}  // namespace

void HelpCenterWrapper::Describe(Fields& f) {
  f("Navigation", _navigation)("ElementSource", _elementSource);
}

// The language goes to the service before the answers are shown, and is kept for ShowOwnPages,
// which is given none.
void HelpCenterWrapper::Open(Language language, JsonObject cif) {
  _lastLanguage = language;
  ISupportApi& support = KolCenter::Instance().Support();
  support.SetLanguage(language);
  support.ShowFAQs(std::move(cif));
}

void HelpCenterWrapper::OpenLegacy(Language language, JsonObject cif) {
  CoreLogger::LogWarning("Opening the support service in the backend's legacy mode", Tag);
  _lastLanguage = language;
  ISupportApi& support = KolCenter::Instance().Support();
  support.SetLanguageLegacy(language);
  support.ShowFAQsLegacy(std::move(cif));
}

void HelpCenterWrapper::OpenWithoutLogin(Language language, JsonObject cif) {
  _lastLanguage = language;
  ISupportApi& support = KolCenter::Instance().Support();
  support.SetLanguage(language);
  support.ShowFAQsWithoutLogin(std::move(cif));
}

void HelpCenterWrapper::ShowOwnPages() {
  const Language language = _lastLanguage.value_or(Language::EN_US);
  // When the pages are already up, they stay as they are: going on would clear the view cache and
  // push the main page over the one being read.
  if (Object().IsActiveSelf()) return;
  // This must come before Localised below, since it is what gives the centre the language for the
  // title.
  AbstractViewWrapper::Open(language);
  NavigationController& navigation = *_navigation;
  navigation.ClearViewCache();
  navigation.Push<HelpCenterMainViewController>(
      {.Id = kMainPageId, .Name = Localised("help_topics_title")});
}

}  // namespace tessary::playercentre
