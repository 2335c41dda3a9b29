/*
 * Runs the interactive elements of the help centre, from its bars and loading sign to articles,
 * search and the player's id. Clicks are subscribed once, when an element wakes or first starts,
 * while several labels are set again at each enabling. Handlers report to KolCenter and then act
 * through the support, link, clipboard or navigation services. An article's toggle creates its
 * body and rating on demand as siblings below itself, and search pushes a results view and clears
 * its field when that view hides.
 */
#include "playercentre/elements/help_elements.h"

#include "platform/core/async/waits.h"
#include "platform/engine/input/clipboard.h"
#include "platform/services/links/external_links.h"
#include "playercentre/help/navigation_controller.h"
#include "playercentre/kol_center.h"
#include "playercentre/screens/help_center_wrapper.h"
#include "playercentre/text/localisation.h"
#include "playercentre/text/string_extension.h"

namespace tessary::playercentre {

namespace {

HelpCenterWrapper& HelpCentre() {
  // The cast is to a reference, so a help centre of another type throws std::bad_cast here instead
  // of giving null.
  return dynamic_cast<HelpCenterWrapper&>(*KolCenter::Instance().HelpCenter);
}

}  // namespace

void ContactButtonElement::OnStart() {
  OnClick().Subscribe(*this, [] {
    KolCenter::TriggerEvent("Contact");
    KolCenter::Instance().Support().ContactSupport({});
  });
}

void ContactButtonElement::OnEnable() { SetText(Localised("contact_us")); }

// --- the bar ---

void NavBarElement::Describe(Fields& f) {
  TitleElement::Describe(f);
  f("BackButton", _backButton)("DoneButton", _doneButton);
}

void NavBarElement::ApplyTheme() {
  DressAsTitle({Theme().Navbar.Background, Theme().Navbar.Foreground});
  for (const Handle<GenericButton>& button : {_backButton, _doneButton}) {
    // SetTextColor on a button colours its icons as well, so an arrow or similar image follows the
    // bar.
    button->SetTextColor(Theme().Navbar.Foreground);
    button->SetBackgroundColor(Theme().Navbar.Background);
  }
}

void NavBarElement::OnEnable() { SetText(Localised("kol_help_center")); }

void NavBarElement::HideBackButton() {
  _backButton->RequireComponent<Button>().SetInteractable(false);
  _backButton->Object().SetActive(false);
}

void NavBarElement::ShowBackButton() {
  _backButton->RequireComponent<Button>().SetInteractable(true);
  _backButton->Object().SetActive(true);
}

// --- the footer ---

void SocialBarElement::Describe(Fields& f) {
  BaseElement::Describe(f);
  f("TwitterButton", _twitterButton)("FacebookButton", _facebookButton);
  f("WebsiteButton", _websiteButton);
}

void SocialBarElement::Awake() {
  const auto open = [this](const Handle<GenericButton>& button, std::string_view event,
                           std::string KolCenterSocialSettings::* address) {
    // The event and the member pointer are captured by value because the parameters of `open` are
    // gone by the time of a click. The address itself is read from the settings at the click, so a
    // later change to it is followed.
    button->OnClick().Subscribe(*this, [event, address] {
      KolCenter::TriggerEvent(event);
      ExternalLinks::Open(KolCenterSettings::Instance().SocialSettings.*address);
    });
  };
  open(_twitterButton, "Twitter", &KolCenterSocialSettings::TwitterProfileAddress);
  open(_facebookButton, "Facebook", &KolCenterSocialSettings::FacebookProfileAddress);
  open(_websiteButton, "Website", &KolCenterSocialSettings::WebsiteAddress);
}

void FooterBarElement::Describe(Fields& f) {
  BaseElement::Describe(f);
  f("TitleText", _titleText)("BodyText", _bodyText)("SocialBar", _socialBar);
  f("ContactButton", _contactButton);
}

void FooterBarElement::OnEnable() {
  SetTitleText(Localised("contact_us"));
  SetBodyText(Localised("contact_us_description"));
}

void FooterBarElement::SetTitleText(std::string_view text) {
  _titleText->SetText(StringExtension::ConvertHtmlTags(text));
}

void FooterBarElement::SetBodyText(std::string_view text) {
  _bodyText->SetText(StringExtension::ConvertHtmlTags(text));
}

void FooterBarElement::Show(bool alwaysVisible) {
  // The flag holds until the next call with an argument. While it is set, Hide does nothing, and
  // neither does SetShown(false), which goes through Hide.
  _alwaysVisible = alwaysVisible;
  BaseElement::Show();
}

void FooterBarElement::Hide() {
  if (!_alwaysVisible) BaseElement::Hide();
}

// --- the loading sign ---

void PreloaderElement::Describe(Fields& f) {
  BaseElement::Describe(f);
  f("LoadingTextField", _loadingTextField);
}

void PreloaderElement::ApplyTheme() {
  SetBackgroundColor(Theme().PreloaderLoading.Background);
  if (!_loadingTextField) return;
  _loadingTextField->SetColor(Theme().PreloaderLoading.Foreground);
  _loadingTextField->SetFont(Theme().TitleFont);
  _loadingTextField->SetFontSize(Theme().BodyFontSize);
}

void PreloaderElement::Show(PreloaderState state) {
  // Each Show takes a new token first, so that a hide still waiting from an earlier error does not
  // close the sign that is shown now.
  const CancellationToken token = _delayedHide.Restart();
  BaseElement::Show();
  _state = state;
  const bool failed = state == PreloaderState::Error;
  const ColorPair& colors = failed ? Theme().PreloaderError : Theme().PreloaderLoading;
  SetBackgroundColor(colors.Background);
  if (_loadingTextField) {
    _loadingTextField->SetColor(colors.Foreground);
    _loadingTextField->SetText(state == PreloaderState::Hidden ? ""
                               : failed                        ? Localised("loading_error")
                                                               : Localised("loading"));
  }
  // Only an error goes away by itself. A loading sign stays until someone calls Hide.
  if (failed) HideLater(token).Forget();
}

void PreloaderElement::Show(std::string_view customLoadingText) {
  // Must come before the custom text, since this call writes the plain loading text into the same
  // field.
  Show(PreloaderState::Loading);
  if (_loadingTextField)
    _loadingTextField->SetText(Format("{0}: {1}", Localised("loading"), customLoadingText));
}

Task<> PreloaderElement::HideLater(CancellationToken token) {
  co_await Delay(kErrorShownFor, token);
  Hide();
}

// --- an article ---

void RatingElement::Describe(Fields& f) {
  BaseElement::Describe(f);
  f("TextElement", _textElement)("LikeButton", _likeButton)("DislikeButton", _dislikeButton);
}

void RatingElement::ApplyTheme() {
  // The parts are themed by ApplyTheme and not by Init, so their own AutoApplyTheme setting is not
  // consulted here.
  _textElement->ApplyTheme();
  _likeButton->ApplyTheme();
  _dislikeButton->ApplyTheme();
  SetBackgroundColor(Theme().Body.Background);
}

void RatingElement::OnStart() {
  _textElement->SetText(Localised("article_rating_question"));
  _likeButton->OnClick().Subscribe(*this, [this] { Rate(true); });
  _dislikeButton->OnClick().Subscribe(*this, [this] { Rate(false); });
}

void RatingElement::Rate(bool liked) {
  KolCenter::TrackCustomEvent("HelpCenterRating",
                              {{"Article", ArticleTitleText}, {"Liked", liked ? "True" : "False"}});
  // With both buttons hidden after the first answer, the player has nothing left to click and an
  // article gets one rating from this element.
  _likeButton->Hide();
  _dislikeButton->Hide();
  _textElement->SetText(Localised("article_rating_thanks"));
}

void ArticleToggleElement::Describe(Fields& f) {
  ButtonElement::Describe(f);
  f("ActiveIconSprite", _activeIconSprite)("InactiveIconSprite", _inactiveIconSprite);
}

void ArticleToggleElement::OnStart() {
  UpdateIcon();
  // Passing false flips the state, so clicks open and close the article in turn.
  OnClick().Subscribe(*this, [this] { ToggleBody(false); });
}

// Creates the body the first time it is needed and returns the same one afterwards. It is placed
// beside the toggle, one position below, and starts hidden. Without a template the result is null,
// nothing is kept, and the next call tries again.
TextElement* ArticleToggleElement::GetArticleBodyTextElement() {
  if (!_articleBodyText) {
    _factory = ElementFactory(&HelpCentre().GetElementSource());
    TextElement* body =
        _factory.AddElement<TextElement>(*Object().Parent(), Object().SiblingIndex() + 1);
    if (!body) return nullptr;
    _articleBodyText = *body;
    body->Object().SetActive(false);
  }
  return _articleBodyText.Get();
}

RatingElement* ArticleToggleElement::GetArticleBodyRatingElement() {
  if (!_articleBodyRating) {
    // The body has to be made first: that call sets the factory used below and takes the position
    // right under the toggle. With the toggle at 4, the body goes to 5 and the rating to 6.
    GetArticleBodyTextElement();
    // Below the text, or in its place when there is none.
    const int index = Object().SiblingIndex() + (_articleBodyText ? 2 : 1);
    RatingElement* rating = _factory.AddElement<RatingElement>(*Object().Parent(), index);
    if (!rating) return nullptr;
    _articleBodyRating = *rating;
    // The title is copied once, at creation, so the toggle needs its final text before the rating
    // is first asked for.
    rating->ArticleTitleText = GetText();
    rating->Object().SetActive(false);
  }
  return _articleBodyRating.Get();
}

void ArticleToggleElement::SetBodyText(std::string text) {
  if (TextElement* body = GetArticleBodyTextElement()) body->SetText(std::move(text));
}

void ArticleToggleElement::ToggleBody(bool forceActive) {
  // Forcing opens a closed article and leaves an open one open, but the ToggleOn event is sent in
  // both cases.
  _isActive = forceActive || !_isActive;
  KolCenter::TriggerEvent(Format("Article_{0}", GetText()),
                          _isActive ? KolCenterEventType::ToggleOn : KolCenterEventType::ToggleOff);
  if (TextElement* body = GetArticleBodyTextElement()) body->SetShown(_isActive);
  if (RatingElement* rating = GetArticleBodyRatingElement()) rating->SetShown(_isActive);
  UpdateIcon();
}

void ArticleToggleElement::HideBody() {
  _isActive = false;
  // Uses the handles directly, not the getters, so that closing an article never opened does not
  // create a body and a rating just to hide them. No event is sent either.
  if (_articleBodyText) _articleBodyText->Hide();
  if (_articleBodyRating) _articleBodyRating->Hide();
  UpdateIcon();
}

void ArticleToggleElement::UpdateIcon() {
  if (_actionIcon) _actionIcon->SetSprite(_isActive ? _activeIconSprite : _inactiveIconSprite);
}

// --- the search ---

void SearchElement::Describe(Fields& f) {
  InputTextElement::Describe(f);
  f("SearchButton", _searchButton)("InputBackground", _inputBackground);
  f("SearchButtonBackground", _searchButtonBackground)("SearchButtonIcon", _searchButtonIcon);
}

void SearchElement::ApplyTheme() {
  DressInput(Theme().TitleFont, Theme().SearchInput.Foreground);
  if (_inputBackground) _inputBackground->SetColor(Theme().SearchInput.Background);
  if (_searchButtonIcon) _searchButtonIcon->SetColor(Theme().SearchButton.Foreground);
  if (_searchButtonBackground) _searchButtonBackground->SetColor(Theme().SearchButton.Background);
  SetBackgroundColor(Theme().SearchBackgroundColor);
}

void SearchElement::OnStart() {
  // Submitting the field and clicking the button take the same path, so both follow the same rules
  // on empty and repeated text.
  InputField().Submitted.Subscribe(*this, [this](const std::string&) { DoSearch(); });
  InputField().TextChanged.Subscribe(*this, &SearchElement::OnTextChanged);
  _searchButton->Clicked.Subscribe(*this, &SearchElement::DoSearch);
}

bool SearchElement::OnValidateInput(char32_t codePoint) { return !IsMarkOrSymbol(codePoint); }

void SearchElement::OnTextChanged(const std::string& text) {
  // Works on whole code points, since erasing single bytes of UTF-8 could split a character. The
  // field is written only if something was removed, and without notifying, so this handler is not
  // called again by its own change. If '+' counts as a symbol, "a+b" becomes "ab".
  std::u32string kept = DecodeUtf8(text);
  if (std::erase_if(kept, [](char32_t c) { return !OnValidateInput(c); }) > 0)
    InputField().SetTextWithoutNotify(EncodeUtf8(kept));
}

void SearchElement::ResetInputField() {
  // The previous search term is left alone, so typing the same text after a reset still counts as
  // a repeat.
  SetText("");
  SetPlaceholderText(Localised("search_placeholder"));
}

// The same text again counts as no new attempt, but its results are shown again once the player
// has left them; only while they are the screen in view does it do nothing.
void SearchElement::DoSearch() {
  const std::string text = GetText();
  // An empty field is no search: it uses no attempt and leaves the previous term as it was.
  if (text.empty()) return;
  const std::string title = Localised("search_results_title");
  NavigationController& navigation = HelpCentre().Navigation();
  if (text == _previousSearchTerm) {
    // A null view or one of another type gives null here, which means the results are not in view
    // and are pushed again.
    const auto* shown =
        dynamic_cast<HelpCenterSearchArticlesViewController*>(navigation.CurrentView());
    if (shown && shown->Model.Query == text) return;
  } else {
    _previousSearchTerm = text;
    // Only the last term is remembered. Searching "gold", "gold", "gems", "gold" counts 1, 1, 2,
    // 3.
    ++UsedSearchAttempts;
  }
  auto& results = navigation.Push<HelpCenterSearchArticlesViewController>(
      {.Id = SearchResultId(title, text), .Name = title, .Query = text});
  // The subscription to the earlier results is dropped before the new one is kept, so from here on
  // only the latest results view resets the field when it hides.
  _resultsHiding.Cancel();
  _resultsHiding = results.OnWillHide.Subscribe(*this, [this] { ResetInputField(); });
  KolCenter::TriggerEvent(text, KolCenterEventType::Search);
}

// --- the id ---

void UserIdElement::Describe(Fields& f) {
  ButtonElement::Describe(f);
  f("ClipboardCopyIcon", _clipboardCopyIcon)("ClipboardCopiedIcon", _clipboardCopiedIcon);
}

void UserIdElement::OnStart() {
  OnClick().Subscribe(*this, [this] {
    // Copies the bare number from the settings, not the label, which has "Id:  " in front of it.
    Clipboard::SetText(std::to_string(KolCenterSettings::Instance().UserId));
    if (_buttonIcon) _buttonIcon->SetSprite(_clipboardCopiedIcon);
  });
}

void UserIdElement::OnEnable() {
  // Puts back the copy icon, which a click replaced with the copied one, so the confirmation lasts
  // until the element is next enabled.
  if (_buttonIcon) _buttonIcon->SetSprite(_clipboardCopyIcon);
  SetText(Format("Id:  {0}", KolCenterSettings::Instance().UserId));
}

}  // namespace tessary::playercentre
