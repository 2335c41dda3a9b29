/*
 * Builds views from templates: one helper instantiates the template under the parent and, where
 * data is given, hands it to the view's Setup. The factory methods pick the template, the view
 * type and the data, adding the shared palette or clue sprites where the view takes them. The
 * source, look and sprite source are held by reference, so they have to outlive the factory.
 */
#include "puzzle/view/sub_views/sub_view_factory.h"

#include "platform/engine/assets/asset_catalog.h"

namespace tessary::puzzle {

namespace {

template <class View, class... Data>
View& CreateView(const TemplateRef& source, SceneObject* parent, Data&&... data) {
  View& view = AssetCatalog::Current().Instantiate<View>(source.Key, parent);
  // Decided at compile time, so a view made without data, such as ScoreEffectView, needs no Setup
  // at all.
  if constexpr (sizeof...(Data) > 0) view.Setup(std::forward<Data>(data)...);
  return view;
}

}  // namespace

void SubViewsSource::Describe(Fields& f) {
  // In this class the field names hide the view types of the same name. In the factory's methods
  // the bare name is the type, and the template is reached through _source.
  f("BoardBackgroundTileView", BoardBackgroundTileView)("BoardTileLetterView", BoardTileLetterView);
  f("BoardTileClueView", BoardTileClueView)("DeckTileView", DeckTileView);
  f("ScoreNumberView", ScoreNumberView)("StreakScoreNumberView", StreakScoreNumberView);
  f("ScoreEffectView", ScoreEffectView)("TileMultiplierView", TileMultiplierView);
  f("BoardTileStreakScoreView", BoardTileStreakScoreView);
}

BoardBackgroundTileView& SubViewFactory::CreateBackgroundTileView(SceneObject* parent) {
  // The palette is dereferenced here, so it has to be set before the first view that takes one is
  // made.
  return CreateView<BoardBackgroundTileView>(_source.BoardBackgroundTileView, parent,
                                             *_look.Palette);
}

BoardTileLetterView& SubViewFactory::CreateTileLetterView(BoardTileLetter& cell,
                                                          SceneObject* parent) {
  return CreateView<BoardTileLetterView>(_source.BoardTileLetterView, parent, cell, *_look.Palette);
}

BoardTileCluesView& SubViewFactory::CreateTileClueView(const BoardTileClues* clues,
                                                       SceneObject* parent) {
  return CreateView<BoardTileCluesView>(_source.BoardTileClueView, parent, clues, *_look.Palette,
                                        _clueSprites);
}

DeckTileView& SubViewFactory::CreateDeckTileView(std::shared_ptr<DeckTile> tile,
                                                 SceneObject* parent) {
  // Moved on through the helper into Setup, where a null tile leaves the view without data.
  return CreateView<DeckTileView>(_source.DeckTileView, parent, std::move(tile));
}

ScoreNumberView& SubViewFactory::CreateScoreNumberView(int score, SceneObject* parent) {
  return CreateView<ScoreNumberView>(_source.ScoreNumberView, parent, score);
}

StreakClearedScoreView& SubViewFactory::CreateStreakScoreNumberView(int score,
                                                                    SceneObject* parent) {
  return CreateView<StreakClearedScoreView>(_source.StreakScoreNumberView, parent, score);
}

ScoreEffectView& SubViewFactory::CreateScoreEffectView(SceneObject* parent) {
  // It fades by itself once started, but stays in the scene until the caller destroys it.
  return CreateView<ScoreEffectView>(_source.ScoreEffectView, parent);
}

BoardTileMultiplierView& SubViewFactory::CreateTileMultiplierView(SceneObject* parent) {
  // No Setup runs here, so the caller has to give the multiplier through SetMultiplier.
  return CreateView<BoardTileMultiplierView>(_source.TileMultiplierView, parent);
}

BoardTileStreakScoreView& SubViewFactory::CreateStreakScoreView(int score, SceneObject* parent) {
  return CreateView<BoardTileStreakScoreView>(_source.BoardTileStreakScoreView, parent, score);
}

}  // namespace tessary::puzzle
