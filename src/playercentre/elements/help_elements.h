// The elements of the help centre: its bar, its search, its footer, its loading sign, and the
// rows of an article with its rating.
#pragma once

#include "platform/core/async/cancellation.h"
#include "playercentre/elements/element_source.h"
#include "playercentre/settings/kol_center_settings.h"

namespace tessary::playercentre {

class LikeButton final : public ButtonElement {};

// Writes to the support team.
class ContactButtonElement final : public ButtonElement {
 private:
  void OnStart() override;
  void OnEnable() override;
};

class NavBarElement final : public TitleElement {
 public:
  void HideBackButton();
  void ShowBackButton();
  Event<>& OnBack() const { return _backButton->OnClick(); }
  Event<>& OnDone() const { return _doneButton->OnClick(); }

  void ApplyTheme() override;
  void Describe(Fields& f) override;

 private:
  void OnEnable() override;

  Handle<GenericButton> _backButton, _doneButton;
};

class SocialBarElement final : public BaseElement {
 public:
  void ApplyTheme() override { SetBackgroundColor(Theme().GenericElement.Background); }
  void Describe(Fields& f) override;

 private:
  void Awake() override;

  Handle<GenericButton> _twitterButton, _facebookButton, _websiteButton;
};

class FooterBarElement final : public BaseElement {
 public:
  // Once shown as always visible, Hide does nothing until the next Show.
  void Show(bool alwaysVisible);
  void Show() override { Show(false); }
  void Hide() override;
  static bool IsAlwaysVisible() { return _alwaysVisible; }

  std::string GetTitleText() const { return _titleText->GetText(); }
  std::string GetBodyText() const { return _bodyText->GetText(); }
  // Html tags become the engine's rich text.
  void SetTitleText(std::string_view text);
  void SetBodyText(std::string_view text);
  SocialBarElement& GetSocialBarElement() const { return *_socialBar; }
  ContactButtonElement& GetContactButtonElement() const { return *_contactButton; }

  void ApplyTheme() override { SetBackgroundColor(Theme().GenericElement.Background); }
  void Describe(Fields& f) override;

 private:
  void OnEnable() override;

  static inline bool _alwaysVisible = false;
  Handle<TitleElement> _titleText;
  Handle<TextElement> _bodyText;
  Handle<SocialBarElement> _socialBar;
  Handle<ContactButtonElement> _contactButton;
};

enum class PreloaderState { Hidden, Loading, Error };
TESSARY_ENUM(PreloaderState, Hidden, Loading, Error)

class PreloaderElement final : public BaseElement {
 public:
  static constexpr Seconds kErrorShownFor = 5s;

  void Show() override { Show(PreloaderState::Loading); }
  void Show(PreloaderState state);
  // "Loading: " and what is loading.
  void Show(std::string_view customLoadingText);
  PreloaderState State() const { return _state; }

  void ApplyTheme() override;
  void Describe(Fields& f) override;

 private:
  Task<> HideLater(CancellationToken token);

  PreloaderState _state = PreloaderState::Hidden;
  Handle<Text> _loadingTextField;
  CancellationSource _delayedHide;
};

class RatingElement final : public BaseElement {
 public:
  std::string ArticleTitleText;

  void ApplyTheme() override;
  void Describe(Fields& f) override;

 private:
  void OnStart() override;
  void Rate(bool liked);

  Handle<TextElement> _textElement;
  Handle<LikeButton> _likeButton, _dislikeButton;
};

// One article: a row that opens into its text and a rating.
class ArticleToggleElement final : public ButtonElement {
 public:
  std::string ArticleId, CategoryId;
  bool IsActive() const { return _isActive; }

  // Placed next to the row on first use; null when the help has no template for them.
  TextElement* GetArticleBodyTextElement();
  RatingElement* GetArticleBodyRatingElement();
  void SetBodyText(std::string text);
  void ToggleBody(bool forceActive);
  void HideBody();

  void ApplyTheme() override { DressAsButton(Theme().Article); }
  void Describe(Fields& f) override;

 private:
  void OnStart() override;
  void OnDestroy() override { _factory.Dispose(); }
  void UpdateIcon();

  Sprite _activeIconSprite, _inactiveIconSprite;
  ElementFactory _factory;
  Handle<TextElement> _articleBodyText;
  Handle<RatingElement> _articleBodyRating;
  bool _isActive = false;
};

// A field that searches the help when its text is sent.
class SearchElement final : public InputTextElement {
 public:
  static inline int UsedSearchAttempts = 0;
  static bool HasEnoughSearchAttempts() {
    return UsedSearchAttempts >= KolCenterSettings::Instance().MinSearchAttemptsToShowFooter;
  }
  // Refuses marks, symbols and the halves of a pair: no emoji.
  static bool OnValidateInput(char32_t codePoint);

  void ResetInputField();
  void DoSearch();

  void ApplyTheme() override;
  void Describe(Fields& f) override;

 private:
  void OnStart() override;
  void OnEnable() override { ResetInputField(); }
  void OnTextChanged(const std::string& text);

  Handle<Button> _searchButton;
  Subscription _resultsHiding;
  Handle<Graphic> _inputBackground, _searchButtonBackground, _searchButtonIcon;
  std::string _previousSearchTerm;
};

// The player's id, copied with a tap.
class UserIdElement final : public ButtonElement {
 public:
  void Describe(Fields& f) override;

 private:
  void OnStart() override;
  void OnEnable() override;

  Sprite _clipboardCopyIcon, _clipboardCopiedIcon;
};

}  // namespace tessary::playercentre
