/*
 * Puts the board's cell views into the scene and passes the board's size, drop resolver and zoom
 * locks on to the components that act on them. Tiles and background quarters go into separate
 * containers, and in both a cell's coordinate serves as the local position. The two banners are
 * independent: the board's custom data switches the category banner, while the starter-letter
 * banner is played or skipped and then destroyed.
 */
#include "puzzle/view/board/board_view.h"

#include "platform/engine/animation/tween.h"
#include "platform/engine/terms/terms.h"

namespace tessary::puzzle {

void BoardView::Setup(const BoardModel& board, IDropTargetResolver& resolver) {
  for (const Handle<ISize>& component : _boardComponents) component->SetSize(board.BoardSize());
  _gridDropTarget->SetDropTargetResolver(resolver);
}

void BoardView::InitCategory(const BoardModel& board) {
  const auto& look = board.CustomData();
  _categoryAndTheme->SetActive(look != nullptr);
  // The banner is switched before this exit, so a board without custom data hides it.
  if (!look) return;
  _categoryText->SetText(Terms::Current().Translate(look->Text1));
  _themeText->SetText(look->Text2);
  _categoryIcon->SetSprite(look->Sprite);
  _categoryColor->SetColor(look->ColorTint);
  if (_coreMetaConfig && _coreMetaConfig->Palette) {
    _categoryAndThemeBackground->SetColor(_coreMetaConfig->Palette->Color_1);
  }
}

void BoardView::AddTile(SceneObject& tile, Cell cell) {
  tile.SetParent(&*_tilesContainer);
  tile.GetTransform().SetLocalPosition(Vec3{cell, 0});
}

void BoardView::AddBackgroundTile(SceneObject& quarter, Cell cell, int corner) {
  constexpr std::array kTowardCorner{Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}, Vec2{-1, 1}};
  quarter.SetParent(&*_tilesBackgroundContainer);
  quarter.GetTransform().SetLocalScale(1);
  // The quarter's middle lies a quarter unit from the cell's on both axes: corner 1 of cell (3, 2)
  // goes to (3.25, 1.75). A corner outside 0 to 3 makes at() throw.
  quarter.GetTransform().SetLocalPosition(Vec3{Vec2{cell} + 0.25f * kTowardCorner.at(corner), 0});
}

void BoardView::SetZoomLocked(bool locked, std::string_view lockedBy, bool shouldZoomOut,
                              bool shouldZoomOutInstant) {
  _zoomLock->SetInputLocked(locked, lockedBy, shouldZoomOut, shouldZoomOutInstant);
}

Task<> BoardView::SetStarterLettersState(bool active) {
  if (!_starterLetters) co_return;
  if (active) {
    _starterLetters->SetActive(true);
    Tween::Fade(_starterLettersBG, 0.8f, 0.2s);
    // Neither fade is awaited. With the default delay the background starts to clear at 1.2 s and
    // is gone at 1.4 s; a shorter clip cuts this off, because the banner is destroyed as soon as
    // the clip ends.
    Tween::Fade(_starterLettersBG, 0, 0.2s).After(_starterLettersFadeOutDelay);
    co_await _starterLettersAnimation->Play();
  }
  _starterLetters->Destroy();
}

void BoardView::Describe(Fields& f) {
  f("BoardComponents", _boardComponents)("GridDropTarget", _gridDropTarget)("ZoomLock", _zoomLock);
  f("TilesBackgroundContainer", _tilesBackgroundContainer)("TilesContainer", _tilesContainer);
  f("CategoryAndTheme", _categoryAndTheme)("CategoryIcon", _categoryIcon);
  f("CategoryText", _categoryText)("ThemeText", _themeText)("CategoryColor", _categoryColor);
  f("CategoryAndThemeBackground", _categoryAndThemeBackground)("CoreMetaConfig", _coreMetaConfig);
  f("StarterLetters", _starterLetters)("StarterLettersAnimation", _starterLettersAnimation);
  f("StarterLettersBG", _starterLettersBG)("StarterLettersAudio", _starterLettersAudio);
  f("StarterLettersDelay", _starterLettersDelay);
  f("StarterLettersFadeOutDelay", _starterLettersFadeOutDelay);
}

}  // namespace tessary::puzzle
