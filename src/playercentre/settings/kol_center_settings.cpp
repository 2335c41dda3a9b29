/*
 * Supplies the centre's settings and works out the addresses and texts that depend on them. One
 * settings object is held for the current world, loaded from the catalogue or made from defaults,
 * and Instance checks its theme before handing it out. Addresses pass through Resolve, which puts
 * in the server's origin, before anything else is added to them.
 */
#include "playercentre/settings/kol_center_settings.h"

#include "platform/core/files/file_io.h"
#include "platform/core/text/format.h"
#include "platform/core/text/strings.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/assets/engine_fields.h"
#include "platform/services/links/external_links.h"
#include "playercentre/text/localisation.h"
#include "playercentre/text/string_extension.h"

namespace tessary::playercentre {

namespace {

constexpr std::string_view kSettingsKey = "KolCenter/KolCenterSettings";
// Both the catalogue key to load the theme by and the asset name that CheckTheme accepts.
constexpr std::string_view kThemeName = "KolCenterTheme_v1";

// An absent asset is no error: the caller gets an object with its default values.
template <class T>
std::shared_ptr<T> LoadOrCreate(std::string_view key) {
  AssetCatalog& assets = AssetCatalog::Current();
  return assets.Contains(key) ? assets.Load<T>(key) : std::make_shared<T>();
}

// Checked at every read, so that a theme put in its place by anyone is replaced at the next one.
struct HeldSettings {
  // Settings has its initialiser below, so it is already loaded when this body runs.
  HeldSettings() { CheckTheme(); }

  void CheckTheme() {
    const std::shared_ptr<KolCenterTheme>& theme = Settings->Theme;
    // Comparing the pointer is what keeps a nameless default theme. By name alone it would fail
    // the test, and each call of Instance would make another.
    if (theme && (theme == _ownTheme || theme->AssetName() == kThemeName)) return;
    // A theme made from the defaults has no name, and is kept once it is made.
    Settings->Theme = _ownTheme = LoadOrCreate<KolCenterTheme>(kThemeName);
  }

  std::shared_ptr<KolCenterSettings> Settings = LoadOrCreate<KolCenterSettings>(kSettingsKey);

 private:
  std::shared_ptr<KolCenterTheme> _ownTheme;
};

// An empty key means no text. Any other must lead to a .txt file in the catalogue.
std::string ReadText(const std::string& key) {
  return key.empty() ? "" : ReadFileText(AssetCatalog::Current().RequireFile(key, {".txt"}));
}

}  // namespace

// One address that is not a valid URI fails the whole set.
bool KolCenterSocialSettings::Validate() const {
  return std::ranges::all_of(
      std::array{TwitterProfileAddress, FacebookProfileAddress, WebsiteAddress},
      StringExtension::IsValidUri);
}

void KolCenterSocialSettings::Describe(Fields& f) {
  f("TwitterProfileAddress", TwitterProfileAddress)("FacebookProfileAddress",
                                                    FacebookProfileAddress);
  f("WebsiteAddress", WebsiteAddress);
}

// The reference is to the shared object, so a change made through it is seen by every later caller
// in the same world.
KolCenterSettings& KolCenterSettings::Instance() {
  HeldSettings& held = World::Current().System<HeldSettings>();
  held.CheckTheme();
  return *held.Settings;
}

// An address without "{server}" comes back unchanged, so full addresses can be set as well as ones
// on the game's server.
std::string KolCenterSettings::Resolve(std::string_view address) const {
  return ReplaceAll(address, "{server}", ServerOrigin);
}

// Both paths begin with a slash, so WebHost should end without one. With WebHost as "{server}",
// the result is ServerOrigin followed by the path.
std::string KolCenterSettings::TermsPageUrl() const {
  return Resolve(WebHost) +
         (Company == Company::Tovrick ? "/kol-policy-and-service/" : "/KOL_Privacy.html");
}

void KolCenterSettings::OpenTermsPage() const {
  ExternalLinks::OpenDocument(TermsPageUrl(), "terms_page_title", "terms_page_body");
}

// Resolve runs first, so "{server}" is gone before Format fills in the game's string id. GameId
// must have an entry in the map. The culture is read at each call, so the address follows a change
// of language, and its closing slash lets a caller append directly.
std::string KolCenterSettings::GetZendeskApiUrl() const {
  return fmt::format("{}/api/v2/help_center/{}/",
                     Format(Resolve(HelpDeskAddress), GameStringIdByGameId.at(GameId)),
                     Localisation::Current().GetCurrentCultureName());
}

// Reads the files anew at each call, so a caller should keep the result.
std::string KolCenterSettings::LicensesText() const {
  std::string text = ReadText(Licenses);
  // Each licence adds its name on a new line and its text below. One named "A" with the text "B"
  // adds "\nA\nB"; with no file set, just the name and a line break.
  for (const License& license : IndividualLicenses)
    text += fmt::format("\n{}\n{}", license.Name, ReadText(license.LicenseFile));
  return text;
}

// Follows the order of the culture name table, and does not look at SupportedLanguages.
std::vector<Language> KolCenterSettings::AllLanguages() {
  std::vector<playercentre::Language> all;
  for (const auto name : CultureName::kLanguageCultureNames)
    all.push_back(CultureName::GetLanguage(name));
  return all;
}

// The names given here need not match the members: "MinSearchAttempts" stands for
// MinSearchAttemptsToShowFooter. Renaming a member therefore need not change its field.
void KolCenterSettings::Describe(Fields& f) {
  f("GameId", GameId)("GameStringIdByGameId", GameStringIdByGameId);
  f("HelpDeskAddress", HelpDeskAddress)("WebHost", WebHost)("Theme", Theme);
  f("SocialSettings", SocialSettings)("SupportEmailAddress", SupportEmailAddress);
  f("FrameRate", FrameRate)("CheckForOrientation", CheckForOrientation);
  f("UseKeepAcrossScenes", UseKeepAcrossScenes)("Company", Company);
  f("OverrideAttIosMessageEnglish", OverrideAttIosMessageEnglish);
  f("Licenses", Licenses)("IndividualLicenses", IndividualLicenses);
  f("MinSearchAttempts", MinSearchAttemptsToShowFooter);
  f("MaxSearchResults", MaxSearchResultsToShowFooter);
  f("SupportedLanguages", SupportedLanguages)("SupportConfig", SupportConfig);
  f("ViewTemplate", ViewTemplate);
}

}  // namespace tessary::playercentre
