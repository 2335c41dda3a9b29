/*
 * Turns a flat list of rows into headed sections of cards and keeps the scene in step with it.
 * UpdateAsyncGameViews cuts the list at its header rows, then updates the group of each known key,
 * creates those that are new, returns the ones no longer named to the pools, and puts the rest in
 * order. A card draws itself from its row, by state, and passes a press of its button on. The
 * display helper groups and limits the games before the controller makes rows of them; its header
 * keys tie the steps together, as they select the text, the template and the place of a section.
 */
#include "menu/async_meta/async_meta_games_view.h"

#include <algorithm>
#include <functional>
#include <set>

#include <fmt/format.h>

#include "app/meta/async_games/async_games_model.h"
#include "app/shell/language/languages_config.h"
#include "app/ui/common/device_type_checker.h"
#include "app/ui/settings/language_service.h"
#include "foundation/logging/cdebug.h"
#include "platform/engine/ui/layout/grid.h"
#include "platform/engine/ui/scroll/scroll_view.h"

namespace tessary::menu {
namespace {

using State = AsyncGameCellData::State;
using ActionState = AsyncMetaGamesCellView::ActionState;
namespace Display = AsyncMetaGamesDisplayHelper;

constexpr std::string_view kTrainerBot = "TrainerBot";

bool IsTablet() {
  return DeviceTypeChecker::GetDeviceType() == DeviceTypeChecker::DeviceType::Tablet;
}

bool IsFinishedTrainerGame(const AsyncGameModel& game) {
  return game.OpponentId() == kTrainerBot && game.CurrentState == AsyncGameModel::State::GameOver;
}

// Translates a header key into the term of its text; a key not known here still gets a term, the
// fallback.
std::string_view GetHeaderString(std::string_view key) {
  if (key == Display::YourTurnHeaderText) return "async_games_cell_header_your_turn";
  if (key == Display::CompletedGamesHeaderText) return "async_games_cell_header_completed_games";
  if (key == Display::ChallengesHeaderText) return "async_games_cell_header_challenges";
  if (key == Display::TheirTurnHeaderText) return "async_games_cell_header_their_turn";
  return "async_games_cell_header_fallback";
}

}  // namespace

std::string AsyncMetaGamesDisplayHelper::GetHeaderText(State state) {
  switch (state) {
    case State::YourTurn:
      return std::string(YourTurnHeaderText);
    case State::Challenged:
      return std::string(ChallengesHeaderText);
    case State::TheirTurn:
      return std::string(TheirTurnHeaderText);
    // Both outcomes return one key, so finished games stand in a single section.
    case State::GameOverWon:
    case State::GameOverLost:
      return std::string(CompletedGamesHeaderText);
    case State::None:
      break;
  }
  return std::string(kOtherGames);
}

int AsyncMetaGamesDisplayHelper::GetLimitForDevice(int mobileLimit, int tabletLimit) {
  return IsTablet() ? tabletLimit : mobileLimit;
}

// The groups stand in the order in which their keys first appear, which a map would not keep: your
// turn, their turn, your turn gives a group of two followed by a group of one. Within a group the
// games keep the order they came in.
std::vector<std::pair<std::string, AsyncGames>> AsyncMetaGamesDisplayHelper::GroupGamesByHeader(
    const AsyncGames& games) {
  std::vector<std::pair<std::string, AsyncGames>> groups;
  for (const AsyncGamePtr& game : games) {
    std::string key = GetHeaderText(AsyncGameCellData::GetState(*game));
    auto group = std::ranges::find(groups, key, &std::pair<std::string, AsyncGames>::first);
    // The key is moved only when a new group is made, and the iterator is taken anew from the
    // insertion, since growing the vector may invalidate the old one.
    if (group == groups.end()) group = groups.insert(groups.end(), {std::move(key), {}});
    group->second.push_back(game);
  }
  return groups;
}

AsyncGames AsyncMetaGamesDisplayHelper::FilterAndLimitGames(const AsyncGames& games,
                                                            bool showAsyncGames, int mobileLimit,
                                                            int tabletLimit) {
  const int limit = showAsyncGames ? GetLimitForDevice(mobileLimit, tabletLimit) : 0;
  AsyncGames result;
  // The limit is applied to each group on its own and not to the whole list, so many finished
  // games cannot crowd out the challenges.
  for (auto& [key, group] : GroupGamesByHeader(games)) {
    // Sorted before the cut, so that the newest games stand at the front when the limit is
    // applied.
    std::ranges::stable_sort(group, std::greater<>(), [](const AsyncGamePtr& game) {
      return game->GetLastBotMoveTimeOrCreationTime();
    });
    for (const AsyncGamePtr& game : LimitList(group, limit)) result.push_back(game);
  }
  return result;
}

// Expects one of the header keys and not a text ready for display.
void AsyncMetaGamesHeaderView::SetHeaderText(const std::string& headerKey) {
  if (_dividerText) _dividerText->SetTerm(std::string(GetHeaderString(headerKey)));
}

void AsyncMetaGamesCellContainer::AdjustGridColumns() {
  if (!_gridLayoutGroup) return;
  _gridLayoutGroup->SetColumns(IsTablet() ? _tabletColumns : _phoneColumns);
  // Laid out again straight away, so that the cards take their places under the new column count.
  Layout::RebuildNow(Object());
}

void AsyncMetaGamesCellContainer::Describe(Fields& f) {
  f("GridLayoutGroup", _gridLayoutGroup)("PhoneColumns", _phoneColumns);
  f("TabletColumns", _tabletColumns);
}

// Keeps the card's states apart from the row's. The switch has no default, so a compiler that
// checks enumerations can point out a state added later; None falls through to the end.
ActionState AsyncMetaGamesCellView::GetActionState(const AsyncGameCellData& row) {
  switch (row.GetState()) {
    case State::YourTurn:
      return ActionState::YourTurn;
    case State::Challenged:
      return ActionState::Challenged;
    case State::TheirTurn:
      return ActionState::TheirTurn;
    case State::GameOverWon:
      return ActionState::GameOverWon;
    case State::GameOverLost:
      return ActionState::GameOverLost;
    case State::None:
      break;
  }
  return ActionState::None;
}

// Redraws the whole card, since a card from the pool still shows its last game. Apart from None,
// each state sets the bubble, the scores, the button and the challenge text; a new state must set
// these four as well, or parts of the previous game remain visible.
void AsyncMetaGamesCellView::UpdateCellView(AsyncGameCellPtr row) {
  _data = std::move(row);
  // A null row clears the data and leaves the drawing as it was.
  if (!_data) return;
  // Named after its game, so that a card can be found on the screen.
  Object().SetName(fmt::format("Game{}", _data->Id()));
  _currentState = GetActionState(*_data);
  DrawOpponent();
  ListenToLanguage();

  // Shows one background and hides the other; the one text serves both outcomes and only changes
  // its term.
  const auto bubble = [this](bool won) {
    if (_infoBubbleBackgroundWon) _infoBubbleBackgroundWon->SetActive(won);
    if (_infoBubbleBackgroundLose) _infoBubbleBackgroundLose->SetActive(!won);
    if (!_infoBubbleWonText) return;
    _infoBubbleWonText->Object().SetActive(true);
    _infoBubbleWonText->SetTerm((won ? _infoBubbleWonKey : _infoBubbleLostKey).Key);
  };
  const auto hideBubbles = [this] {
    if (_infoBubbleBackgroundWon) _infoBubbleBackgroundWon->SetActive(false);
    if (_infoBubbleBackgroundLose) _infoBubbleBackgroundLose->SetActive(false);
    if (_infoBubbleWonText) _infoBubbleWonText->Object().SetActive(false);
  };
  // The term is chosen only when the text is shown, and a rematch has its own wording. A row
  // without a game falls back to the ordinary challenge.
  const auto challenge = [this](bool shown) {
    if (!_challengedText) return;
    _challengedText->Object().SetActive(shown);
    if (shown)
      _challengedText->SetTerm((_data->AsyncGame && _data->AsyncGame->IsRematch
                                    ? _rematchChallengeKey
                                    : _challengedYouKey)
                                   .Key);
  };
  switch (_currentState) {
    case ActionState::YourTurn:
      hideBubbles();
      SetScores(true);
      SetActionButton(_data->IsCoreStartGameCell ? _newGameKey : _playKey, _buttonOrange);
      challenge(false);
      break;
    case ActionState::Challenged:
      hideBubbles();
      // A challenge that has not been accepted shows no score.
      SetScores(false);
      SetActionButton(_acceptKey, _buttonGreen);
      challenge(true);
      break;
    case ActionState::TheirTurn:
      hideBubbles();
      SetScores(true);
      SetActionButton(_waitingKey, _buttonGrey);
      challenge(false);
      break;
    case ActionState::GameOverWon:
    case ActionState::GameOverLost:
      bubble(_currentState == ActionState::GameOverWon);
      SetScores(true);
      SetActionButton(_rematchKey, _buttonBlue);
      challenge(false);
      break;
    // Name, avatar and flag are already drawn by now; the remaining parts stay untouched.
    case ActionState::None:
      break;
  }
  // UpdateCellView runs again on each change of the row, and without the flag one press would be
  // reported several times. Dispose resets it, so a card from the pool is bound again at its next
  // drawing.
  if (_actionButton && !_buttonBound) {
    _actionButton->OnButtonClick.Subscribe(*this, &AsyncMetaGamesCellView::HandleActionButtonClick);
    _buttonBound = true;
  }
}

// Reads the row without testing it, so callers must make sure that there is one. The name comes
// from the row, then from the opponent's data, then from the fallback, whichever is first not
// empty.
void AsyncMetaGamesCellView::DrawOpponent() {
  std::string name = _data->OpponentName;
  if (name.empty() && _data->OpponentData) name = _data->OpponentData->Name;
  if (name.empty()) name = AvatarNameFallback;
  if (_nameText) _nameText->SetText(name);
  if (_avatarImage) _avatarImage->SetSprite(_data->OpponentSprite);
  SetFlag();
}

void AsyncMetaGamesCellView::SetFlag() {
  if (!_flagImage) return;
  _flagImage->Object().SetActive(_data && _data->ShowFlag);
  if (!_data || !_data->ShowFlag) return;
  std::string locale = _data->Locale;
  // A finished game against the trainer shows the flag of the language now in use, not that of the
  // game; without a language service it gets no flag.
  if (_data->AsyncGame && IsFinishedTrainerGame(*_data->AsyncGame))
    locale = _languagesService ? _languagesService->CurrentLocale() : std::string();
  Sprite flag;
  if (_languagesConfig && !locale.empty()) {
    const LanguageConfig& config = _languagesConfig->GetLanguageConfig(locale);
    // The configuration counts only if it is for the locale asked for, so the flag of another
    // language is never shown in its place.
    if (config.Locale == locale) flag = config.Flag;
  }
  // Set even when empty, which removes the flag of the card's previous game.
  _flagImage->SetSprite(flag);
}

void AsyncMetaGamesCellView::SetActionButton(const Term& key, Color color) {
  if (_actionButtonText) _actionButtonText->SetTerm(key.Key);
  if (_actionButtonBackground) _actionButtonBackground->SetColor(color);
}

void AsyncMetaGamesCellView::SetScores(bool shown) {
  if (_scoreBubbleParent) _scoreBubbleParent->SetActive(shown);
  if (!shown || !_scoreText) return;
  // The new-game card has no score yet and gets an empty text; otherwise the player's score comes
  // first, so 120 against 95 reads "120-95".
  _scoreText->SetText(_data->IsCoreStartGameCell
                          ? std::string()
                          : fmt::format("{0}-{1}", _data->PlayerScore(), _data->OpponentScore()));
}

void AsyncMetaGamesCellView::ListenToLanguage() {
  if (!_languagesService) return;
  // Called on each redraw and on each enabling; removing the old subscription first keeps it to
  // one.
  _languagesService->OnLanguageChanged.Unsubscribe(*this);
  _languagesService->OnLanguageChanged.Subscribe(*this, [this](const std::string&) {
    // Of what the card draws itself, the flag is what can depend on the current language, through
    // the finished trainer games.
    if (_data) SetFlag();
  });
}

void AsyncMetaGamesCellView::OnEnable() {
  if (!_data) return;
  // A disabled card does not hear of a change of language, so the opponent and flag are drawn
  // again before it listens once more.
  DrawOpponent();
  ListenToLanguage();
}

void AsyncMetaGamesCellView::OnDisable() {
  if (_languagesService) _languagesService->OnLanguageChanged.Unsubscribe(*this);
}

// Prepares the card for the pool: it drops its own subscriptions and those of its listeners. The
// row stays in _data until the next UpdateCellView replaces it.
void AsyncMetaGamesCellView::Dispose() {
  if (_actionButton) _actionButton->OnButtonClick.Unsubscribe(*this);
  _buttonBound = false;
  if (_languagesService) _languagesService->OnLanguageChanged.Unsubscribe(*this);
  OnActionButtonClicked.Clear();
}

void AsyncMetaGamesCellView::Describe(Fields& f) {
  f("AvatarImage", _avatarImage)("FlagImage", _flagImage)("NameText", _nameText);
  f("ChallengedText", _challengedText)("ChallengedYouKey", _challengedYouKey);
  f("InfoBubbleBackgroundLose", _infoBubbleBackgroundLose);
  f("InfoBubbleBackgroundWon", _infoBubbleBackgroundWon)("InfoBubbleWonText", _infoBubbleWonText);
  f("InfoBubbleLostKey", _infoBubbleLostKey)("InfoBubbleWonKey", _infoBubbleWonKey);
  f("ScoreBubbleParent", _scoreBubbleParent)("ScoreText", _scoreText);
  f("ActionButton", _actionButton)("ActionButtonText", _actionButtonText);
  f("ActionButtonBackground", _actionButtonBackground);
  f("AcceptKey", _acceptKey)("PlayKey", _playKey)("WaitingKey", _waitingKey);
  f("NewGameKey", _newGameKey)("RematchChallengeKey", _rematchChallengeKey);
  f("RematchKey", _rematchKey);
  f("ButtonOrange", _buttonOrange)("ButtonGreen", _buttonGreen)("ButtonGrey", _buttonGrey);
  f("ButtonBlue", _buttonBlue);
  f("LanguagesConfig", _languagesConfig)("LanguagesService", _languagesService);
}

void AsyncMetaGamesView::OnEnable() {
  // The list starts at offset 0 whenever it is enabled, wherever the player had left it.
  if (_asyncMetaScrollView) _asyncMetaScrollView->SetOffset(0);
}

// Called with the rows of one section at a time, which makes the device's limit a limit per
// header.
std::vector<AsyncGameCellPtr> AsyncMetaGamesView::GetDisplayedGames(
    const std::vector<AsyncGameCellPtr>& rows) const {
  return Display::LimitList(rows, Display::GetLimitForDevice(_displayedGamesPerHeaderMobile,
                                                             _displayedGamesPerHeaderTablet));
}

void AsyncMetaGamesView::UpdateAsyncGameViews(const std::vector<AsyncGameCellPtr>* rows) {
  // Null means that there is no news and changes nothing. An empty list is different: it leaves
  // every group stale and so clears the grid.
  if (!rows) return;
  std::set<std::string> stale;
  // Each existing key counts as stale until a header row names it.
  for (const auto& [key, group] : _headerGroups) stale.insert(key);

  std::vector<std::pair<std::string, std::vector<AsyncGameCellPtr>>> sections;
  // An index and not an iterator, because a later insertion may move the sections in memory.
  std::optional<std::size_t> current;
  for (const AsyncGameCellPtr& row : *rows) {
    if (!row) continue;
    if (row->IsHeader) {
      // A key that comes up a second time continues its first section, so a header is never shown
      // twice.
      auto found = std::ranges::find(sections, row->HeaderStr,
                                     &std::pair<std::string, std::vector<AsyncGameCellPtr>>::first);
      if (found == sections.end()) found = sections.insert(sections.end(), {row->HeaderStr, {}});
      current = static_cast<std::size_t>(found - sections.begin());
      // The header alone keeps a group alive, even if no game follows it.
      stale.erase(row->HeaderStr);
    } else if (current && row->AsyncGame) {
      // Rows before the first header, the new game's among them, have no section.
      sections[*current].second.push_back(row);
    }
  }

  for (const auto& [key, games] : sections) {
    const std::vector<AsyncGameCellPtr> shown = GetDisplayedGames(games);
    // A known group keeps its header, container and cards, and only the differences are redrawn.
    if (auto group = _headerGroups.find(key); group != _headerGroups.end()) {
      UpdateExistingHeaderGroup(group->second, key, shown);
    } else {
      CreateHeaderGroup(key, shown);
    }
  }
  // Runs after the new groups are made, so what is returned here can be reused from the next
  // update on, not by this one. The keys were taken from the map above and nothing has been erased
  // since, so at() finds them.
  for (const std::string& key : stale) {
    ReturnGroupToPools(_headerGroups.at(key));
    _headerGroups.erase(key);
  }
  SortHeaderAndContainers();
}

const AsyncMetaGamesHeaderView* AsyncMetaGamesView::TryGetHeaderTemplate(
    std::string_view key) const {
  const Handle<AsyncMetaGamesHeaderView>* layout = nullptr;
  if (key == Display::YourTurnHeaderText) layout = &_headerYourTurnTemplate;
  if (key == Display::CompletedGamesHeaderText) layout = &_headerCompletedTemplate;
  if (key == Display::ChallengesHeaderText) layout = &_headerChallengesTemplate;
  if (key == Display::TheirTurnHeaderText) layout = &_headerTheirTurnTemplate;
  // Two cases end in null: a key without a template, and a template whose handle is empty.
  return layout && *layout ? layout->Get() : nullptr;
}

void AsyncMetaGamesView::CreateHeaderGroup(const std::string& key,
                                           const std::vector<AsyncGameCellPtr>& rows) {
  const AsyncMetaGamesHeaderView* layout = TryGetHeaderTemplate(key);
  // Checked before anything is taken from a pool. The section is left out with its games, and
  // since no group is stored, the next update tries again.
  if (!layout) {
    CDebug::LogError("Unknown header string, fall back header for " + key);
    return;
  }
  SceneObject& parent = *_contentGamesContainer;
  AsyncMetaGamesHeaderView& header = GetHeaderFromPool(*layout, parent);
  header.SetHeaderText(key);
  AsyncMetaGamesCellContainer& container = GetContainerFromPool(parent);
  // The container must directly follow its header among the siblings, or the cards would stand
  // under another section's title.
  container.Object().SetSiblingIndex(header.Object().SiblingIndex() + 1);
  AsyncMetaGamesGroup& group = _headerGroups[key];
  group.Header = header;
  group.CellContainer = container;
  _currentHeaderData = key;
  for (const AsyncGameCellPtr& row : rows) {
    AsyncMetaGamesCellView& cell = GetCellFromPool(container.Object());
    cell.UpdateCellView(row);
    group.Cells.emplace_back(cell);
  }
}

// Matches cards to rows by position. With three cards and five rows, three are compared and two
// added; with five cards and three rows, the last two go back to the pool.
void AsyncMetaGamesView::UpdateExistingHeaderGroup(AsyncMetaGamesGroup& group,
                                                   const std::string& key,
                                                   const std::vector<AsyncGameCellPtr>& rows) {
  group.Header->SetHeaderText(key);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i < group.Cells.size()) {
      const AsyncGameCellPtr& shown = group.Cells[i]->Data();
      // Only a card whose row differs is redrawn; an equal one keeps the row object it already
      // has.
      if (!shown || !(*shown == *rows[i])) group.Cells[i]->UpdateCellView(rows[i]);
      continue;
    }
    AsyncMetaGamesCellView& cell = GetCellFromPool(group.CellContainer->Object());
    cell.UpdateCellView(rows[i]);
    group.Cells.emplace_back(cell);
  }
  // Taken from the end, so the cards matched above keep their positions.
  while (group.Cells.size() > rows.size()) {
    ReturnCellToPool(*group.Cells.back());
    group.Cells.pop_back();
  }
}

// Each group takes two places, the header and then its container, and an absent one leaves no gap:
// if only the first and third keys of HeaderOrder have groups, they get 0 and 1, then 2 and 3.
// This also corrects the places of groups that were created or reused out of order.
void AsyncMetaGamesView::SortHeaderAndContainers() {
  int position = 0;
  for (std::string_view text : HeaderOrder) {
    const auto group = _headerGroups.find(std::string(text));
    if (group == _headerGroups.end()) continue;
    group->second.Header->Object().SetSiblingIndex(position);
    group->second.CellContainer->Object().SetSiblingIndex(position + 1);
    position += 2;
  }
}

AsyncMetaGamesCellView& AsyncMetaGamesView::GetCellFromPool(SceneObject& parent) {
  AsyncMetaGamesCellView* cell = nullptr;
  if (_cellPool.empty()) {
    cell = &_cellTemplate->Object().Clone(&parent).RequireComponent<AsyncMetaGamesCellView>();
  } else {
    cell = _cellPool.front().Get();
    _cellPool.pop_front();
    cell->Object().SetActive(true);
    // A card in the pool still hangs under the container it last served, so it has to be moved to
    // the new one.
    cell->Object().SetParent(&parent);
  }
  cell->Object().SetActive(true);
  cell->OnActionButtonClicked.Unsubscribe(*this);
  // Subscribed again on every withdrawal, because the return to the pool removed the view's
  // subscription.
  cell->OnActionButtonClicked.Subscribe(*this, &AsyncMetaGamesView::OnActionButtonClicked);
  return *cell;
}

// The card is kept as an inactive object and not destroyed; the caller must drop its own handle,
// or the same card could end up in two groups.
void AsyncMetaGamesView::ReturnCellToPool(AsyncMetaGamesCellView& cell) {
  cell.OnActionButtonClicked.Unsubscribe(*this);
  cell.Dispose();
  cell.Object().SetActive(false);
  _cellPool.emplace_back(cell);
}

AsyncMetaGamesHeaderView& AsyncMetaGamesView::GetHeaderFromPool(
    const AsyncMetaGamesHeaderView& layout, SceneObject& parent) {
  // One pool for each template, found by its address, so a header is reused only for the layout it
  // was cloned from.
  auto& pool = _headerPools[&layout];
  if (!pool.empty()) {
    AsyncMetaGamesHeaderView& header = *pool.front();
    pool.pop_front();
    header.Object().SetActive(true);
    // Not given a parent again: the one caller always passes the same content container.
    return header;
  }
  auto& header = layout.Object().Clone(&parent).RequireComponent<AsyncMetaGamesHeaderView>();
  header.Object().SetActive(true);
  // The clone remembers its template, as ReturnHeaderToPool needs it to find the right pool.
  header.SetTemplateTypeReference(&layout);
  return header;
}

void AsyncMetaGamesView::ReturnHeaderToPool(AsyncMetaGamesHeaderView& header) {
  header.Object().SetActive(false);
  _headerPools[header.GetTemplateTypeReference()].emplace_back(header);
}

AsyncMetaGamesCellContainer& AsyncMetaGamesView::GetContainerFromPool(SceneObject& parent) {
  AsyncMetaGamesCellContainer* container = nullptr;
  // One pool serves all keys, since every container is cloned from the same template.
  if (_containerPool.empty()) {
    container = &_cellContainerTemplate->Object()
                     .Clone(&parent)
                     .RequireComponent<AsyncMetaGamesCellContainer>();
  } else {
    container = _containerPool.front().Get();
    _containerPool.pop_front();
  }
  container->Object().SetActive(true);
  return *container;
}

// Leaves the handles to the header and container in the group, though both now belong to the
// pools. The callers therefore erase the group straight afterwards and must go on doing so.
void AsyncMetaGamesView::ReturnGroupToPools(AsyncMetaGamesGroup& group) {
  for (const Handle<AsyncMetaGamesCellView>& cell : group.Cells)
    if (cell) ReturnCellToPool(*cell);
  group.Cells.clear();
  if (group.Header) ReturnHeaderToPool(*group.Header);
  if (group.CellContainer) {
    group.CellContainer->Object().SetActive(false);
    _containerPool.emplace_back(*group.CellContainer);
  }
}

void AsyncMetaGamesView::Clear() {
  // The groups are emptied first and erased together afterwards, so the map does not change during
  // the loop.
  for (auto& [key, group] : _headerGroups) ReturnGroupToPools(group);
  _headerGroups.clear();
  _currentHeaderData.reset();
}

// Names the templates, the parent and the scroll view; the groups and pools fill up as the grid
// runs and are not listed.
void AsyncMetaGamesView::Describe(Fields& f) {
  f("HeaderYourTurnTemplate", _headerYourTurnTemplate);
  f("HeaderTheirTurnTemplate", _headerTheirTurnTemplate);
  f("HeaderChallengesTemplate", _headerChallengesTemplate);
  f("HeaderCompletedTemplate", _headerCompletedTemplate);
  f("CellContainerTemplate", _cellContainerTemplate)("CellTemplate", _cellTemplate);
  f("ContentGamesContainer", _contentGamesContainer)("AsyncMetaScrollView", _asyncMetaScrollView);
}

}  // namespace tessary::menu
