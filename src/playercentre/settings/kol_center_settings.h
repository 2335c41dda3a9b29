// The configuration of the whole centre. In an address, "{server}" is the game server's origin.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "playercentre/settings/kol_center_theme.h"
#include "playercentre/support/support_settings.h"
#include "playercentre/text/language.h"

namespace tessary::playercentre {

enum class Company { Kol, Tovrick };
TESSARY_ENUM(Company, Kol, Tovrick)

struct License {
  std::string Name;
  std::string LicenseFile;  // The key of a text file.
  void Describe(Fields& f) { f("Name", Name)("LicenseFile", LicenseFile); }
};

struct KolCenterSocialSettings {
  std::string TwitterProfileAddress, FacebookProfileAddress, WebsiteAddress;

  bool Validate() const;
  void Describe(Fields& f);
};

class KolCenterSettings final : public Asset {
 public:
  // The asset, or the defaults if there is none. It always has a theme.
  static KolCenterSettings& Instance();

  std::string Resolve(std::string_view address) const;
  std::string TermsPageUrl() const;
  // Opens the terms' page, which the desktop shows as the game's own copy of the terms.
  void OpenTermsPage() const;
  // Of the current language, ending in "/". Throws for a game without a help desk.
  std::string GetZendeskApiUrl() const;
  // All the licences, then those that have a file of their own.
  std::string LicensesText() const;

  void Describe(Fields& f) override;

  std::string GameId;
  std::map<std::string, std::string> GameStringIdByGameId;
  std::string HelpDeskAddress;  // {0} is the game's string id.
  std::string WebHost;
  std::shared_ptr<KolCenterTheme> Theme;
  KolCenterSocialSettings SocialSettings;
  std::string SupportEmailAddress;
  int FrameRate = 60;
  bool CheckForOrientation = false;
  bool UseKeepAcrossScenes = true;
  std::string OverrideAttIosMessageEnglish;
  std::string Licenses;  // The key of a text file.
  std::vector<License> IndividualLicenses;
  playercentre::Company Company = Company::Kol;
  int MinSearchAttemptsToShowFooter = 0;
  int MaxSearchResultsToShowFooter = 2;
  std::vector<playercentre::Language> SupportedLanguages = AllLanguages();
  playercentre::SupportConfig SupportConfig;
  std::string ViewTemplate;

  // Written by the centre as it starts and whenever it opens.
  std::string ServerOrigin;
  std::int64_t UserId = 0;
  std::string Username;
  playercentre::Language Language = Language::EN_US;

 private:
  static std::vector<playercentre::Language> AllLanguages();
};

}  // namespace tessary::playercentre
