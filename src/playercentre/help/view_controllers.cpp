/*
 * Fills the help centre's screens and links them: categories lead to sections, sections to
 * articles, and a search to its results. RequestContent puts up the loading sign and calls the
 * screen's PerformRequest, which passes a read to Listen; the answer comes back through
 * OnContentReceived or OnContentError to the screen's own ReceivedContent or ReceivedError. The
 * screens share the loading sign, the footer and the stack of the NavigationController, so the
 * order in which they show, hide and go back matters.
 */
#include "playercentre/help/view_controllers.h"

#include "foundation/logging/core_logger.h"
#include "platform/core/text/format.h"
#include "playercentre/help/navigation_controller.h"
#include "playercentre/kol_center.h"
#include "playercentre/screens/help_center_wrapper.h"
#include "playercentre/text/localisation.h"

namespace tessary::playercentre {

namespace {

// Going back hides the loading sign with the page; the player is still told what went wrong.
void GoBackAfterError(NavigationController& navigation) {
  // If the failed screen is the root, Pop closes the help centre instead of showing another
  // screen.
  navigation.Pop();
  navigation.ShowPreloader(PreloaderState::Error);
}

}  // namespace

// Ids come out negative when the hash is 2^31 or more, since it is read as a signed 32-bit number:
// an empty title and query give -2128831035.
std::int64_t SearchResultId(std::string_view title, std::string_view query) {
  // FNV-1a over the bytes: the same id for the same search in every run.
  std::uint32_t hash = 2166136261u;
  for (const char c : std::string(title) + std::string(query)) {
    // Without the cast, a byte above 127 would be sign-extended where char is signed and would
    // change the upper bits of the hash too.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<std::int32_t>(hash);
}

// --- every screen ---

const ElementFactory& ViewController::Factory() {
  // Built on first use and kept until OnDestroy. The cast throws if the help centre is not a
  // HelpCenterWrapper.
  if (!_factory) {
    _factory.emplace(
        &dynamic_cast<HelpCenterWrapper&>(*KolCenter::Instance().HelpCenter).GetElementSource());
  }
  return *_factory;
}

// The model must be set before this call, as its name goes into the event. OnWillShow is raised
// while a newly opened page is still inactive.
void ViewController::Show() {
  KolCenter::TriggerEvent(Format("View_{0}", Model.Name));
  OnWillShow.Raise();
  Object().SetActive(true);
}

// The loading sign belongs to the navigation, not to the page, so a screen left in the middle of a
// read has to take it down itself.
void ViewController::Hide() {
  Navigation().HidePreloader();
  OnWillHide.Raise();
  Object().SetActive(false);
}

void ViewController::FoldArticles() {
  for (const Handle<BaseElement>& element : Collection().List()) {
    if (auto* toggle = dynamic_cast<ArticleToggleElement*>(element.Get())) toggle->HideBody();
  }
}

void ViewController::OnDestroy() {
  if (_factory) _factory->Dispose();
  _collection.Clear();
}

// Being in the collection, the title is covered by the Clear that comes before the next read.
// Without a template the screen goes on untitled.
void ViewController::AddTitle(std::string text) {
  if (auto* title = Add<TitleElement>()) {
    title->SetText(std::move(text));
    Collection().Add(*title);
  }
}

void ViewController::WarnOfMissingTemplate(std::string_view element) {
  CoreLogger::LogWarning(Format("The help has no template for a {0}", element),
                         HelpCenterWrapper::Tag);
}

// Row, body and rating go into the collection one by one, so that a Clear covers all three.
// Without a row template the article is skipped; without the other two the row stays and a warning
// is logged.
void ViewController::AddArticleRow(const ArticleModel& article) {
  auto* toggle = Add<ArticleToggleElement>();
  if (!toggle) return;
  // The row's CategoryId holds the id of the section, the only parent an ArticleModel names.
  toggle->CategoryId = std::to_string(article.section_id);
  toggle->ArticleId = std::to_string(article.id);
  toggle->SetText(article.title);
  toggle->SetBodyText(article.body);
  Collection().Add(*toggle);
  if (TextElement* body = toggle->GetArticleBodyTextElement()) {
    Collection().Add(*body);
  } else {
    WarnOfMissingTemplate("TextElement");
  }
  if (RatingElement* rating = toggle->GetArticleBodyRatingElement()) {
    Collection().Add(*rating);
  } else {
    WarnOfMissingTemplate("RatingElement");
  }
}

template <class T>
void ApiViewController<T>::RequestContent() {
  // Shown before the read starts: a stored answer may arrive at once, and a sign put up after it
  // would stay.
  Navigation().ShowPreloader(Model.Name);
  PerformRequest();
}

template <class T>
void ApiViewController<T>::Listen(Task<T> read) {
  read.Then(*this, [this](const T& content) { OnContentReceived(content); })
      .Catch(*this, [this](const std::exception& error) { OnContentError(error); })
      .Forget();
}

template <class T>
void ApiViewController<T>::OnContentReceived(const T& content) {
  ReceivedContent(content);
  Navigation().HidePreloader();
}

template <class T>
void ApiViewController<T>::OnContentError(const std::exception& error) {
  // A ReceivedError that goes back hides this sign again through Hide, which is why
  // GoBackAfterError shows it a second time.
  Navigation().ShowPreloader(PreloaderState::Error);
  ReceivedError(error);
}

// --- the categories ---

void HelpCenterMainViewController::PerformRequest() {
  Listen(RequestManager::Instance().GetCategories());
}

void HelpCenterMainViewController::ReceivedContent(const GetCategoriesResponse& content) {
  Localisation& localisation = Localisation::Current();
  if (content.categories.size() == 1) {
    // A single category leaves nothing to choose, so its sections open at once as the root.
    ShowSections(HelpCenterViewModel::Of(content.categories.front()), true);
  } else if (content.categories.empty() && localisation.GetCurrentLanguage() != Language::EN_US) {
    // A language without help of its own reads the English help, and the centre turns English.
    localisation.SetLanguage(Language::EN_US);
    Model.Name = Localised("help_topics_title");
    // The key is built from the language at the time of the call, so this read does not meet the
    // empty answer stored for the former language. English is kept out of this branch, or an empty
    // English answer would repeat it without end.
    PerformRequest();
  } else {
    if (auto* title = Add<TitleElement>()) title->SetText(Model.Name);
    for (const CategoryModel& category : content.categories) {
      auto* button = Add<CategoryButtonElement>();
      if (!button) break;
      button->SetText(category.name);
      // The model is copied into the handler because the category belongs to the answer, which the
      // button may outlive.
      button->OnClick().Subscribe(
          *this, [this, model = HelpCenterViewModel::Of(category)] { ShowSections(model, false); });
    }
    CacheId = Model.Id;
  }
  // A minimum of 0 asks for no search at all, so the footer is there for good from the first
  // answer on.
  if (KolCenterSettings::Instance().MinSearchAttemptsToShowFooter == 0)
    Navigation().FooterBar().Show(true);
}

void HelpCenterMainViewController::ShowSections(HelpCenterViewModel model, bool setAsRootView) {
  auto& sections = Navigation().Push<HelpCenterSectionsViewController>(std::move(model));
  // Has to follow Push, which shows the back button while the categories are still the root;
  // SetRootView then hides it.
  if (setAsRootView) Navigation().SetRootView(sections);
}

// --- the sections of a category ---

void HelpCenterSectionsViewController::PerformRequest() {
  // One sections screen serves all categories, so the rows of the last one are cleared before the
  // next are read.
  Collection().Clear();
  Listen(RequestManager::Instance().GetSections(Model.Id));
}

void HelpCenterSectionsViewController::ReceivedContent(const GetSectionsResponse& content) {
  AddTitle(Model.Name);
  for (const SectionModel& section : content.sections) {
    auto* button = Add<CategoryButtonElement>();
    if (!button) break;
    button->SetText(section.name);
    button->OnClick().Subscribe(*this, [this, model = HelpCenterViewModel::Of(section)] {
      Navigation().Push<HelpCenterArticlesViewController>(model);
    });
    Collection().Add(*button);
  }
  CacheId = Model.Id;
}

void HelpCenterSectionsViewController::ReceivedError(const std::exception&) {
  GoBackAfterError(Navigation());
}

// --- the articles of a section ---

void HelpCenterArticlesViewController::PerformRequest() {
  Collection().Clear();
  Listen(RequestManager::Instance().GetArticles(Model.Id));
}

void HelpCenterArticlesViewController::ReceivedContent(const GetArticlesResponse& content) {
  AddTitle(Model.Name);
  for (const ArticleModel& article : content.articles) AddArticleRow(article);
  // A lone article is opened for the reader. The collection then holds title, row, body and
  // rating, so the cast picks out the row.
  if (content.articles.size() == 1) {
    for (const Handle<BaseElement>& element : Collection().List()) {
      if (auto* toggle = dynamic_cast<ArticleToggleElement*>(element.Get()))
        toggle->ToggleBody(true);
    }
  }
  CacheId = Model.Id;
}

void HelpCenterArticlesViewController::ReceivedError(const std::exception&) {
  GoBackAfterError(Navigation());
}

// --- the results of a search ---

void HelpCenterSearchArticlesViewController::PerformRequest() {
  Collection().Clear();
  Listen(RequestManager::Instance().SearchArticles(Model.Query));
}

void HelpCenterSearchArticlesViewController::ReceivedContent(
    const SearchArticlesResponse& content) {
  CacheId = Model.Id;
  AddTitle(content.results.empty() ? Localised("search_no_results_title") : Model.Name);
  for (const ArticleModel& article : content.results) AddArticleRow(article);
  const bool enough = SearchElement::HasEnoughSearchAttempts();
  // With a limit of 3, two results show the footer and five do not, unless enough searches were
  // made. In that case Show(true) also makes it outlast a later Hide. The comparison is
  // sign-aware, so a negative limit is not taken for a huge one.
  if (std::cmp_less_equal(content.results.size(),
                          KolCenterSettings::Instance().MaxSearchResultsToShowFooter) ||
      enough)
    Navigation().FooterBar().Show(enough);
}

void HelpCenterSearchArticlesViewController::ReceivedError(const std::exception&) {
  GoBackAfterError(Navigation());
  // Comes after going back, because this screen's Hide takes the footer away while searches are
  // still too few.
  Navigation().FooterBar().Show();
}

// Runs both on going back and on opening another screen over the results. The footer is shared, so
// it is settled here for the screen that follows.
void HelpCenterSearchArticlesViewController::Hide() {
  if (SearchElement::HasEnoughSearchAttempts()) {
    Navigation().FooterBar().Show(true);
  } else {
    Navigation().FooterBar().Hide();
  }
  ViewController::Hide();
}

// The template's members are defined in this file alone, so a screen with a new response type
// needs its own line here to link.
template class ApiViewController<GetCategoriesResponse>;
template class ApiViewController<GetSectionsResponse>;
template class ApiViewController<GetArticlesResponse>;
template class ApiViewController<SearchArticlesResponse>;

}  // namespace tessary::playercentre
