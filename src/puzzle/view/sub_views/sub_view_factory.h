// Makes the small views that exist once for each cell, tile or score. It keeps no list of them: a
// view belongs to its parent, and whoever asked for it places it and destroys it.
#pragma once

#include <memory>

#include "app/shell/game/clue_sprite_source.h"
#include "app/shell/game/core_meta_config.h"
#include "puzzle/view/sub_views/board_tile_clues_view.h"
#include "puzzle/view/sub_views/board_tile_letter_view.h"
#include "puzzle/view/sub_views/board_tile_multiplier_view.h"
#include "puzzle/view/sub_views/deck_tile_view.h"
#include "puzzle/view/sub_views/score_views.h"

namespace tessary::puzzle {

class SubViewsSource : public Asset {
 public:
  void Describe(Fields& f) override;

  TemplateRef BoardBackgroundTileView;
  TemplateRef BoardTileLetterView;
  TemplateRef BoardTileClueView;
  TemplateRef DeckTileView;
  TemplateRef ScoreNumberView;
  TemplateRef StreakScoreNumberView;
  TemplateRef ScoreEffectView;
  TemplateRef TileMultiplierView;
  TemplateRef BoardTileStreakScoreView;
};

// Each throws if the template's root lacks the view.
class SubViewFactory {
 public:
  SubViewFactory(const SubViewsSource& source, const CoreMetaConfig& look,
                 IClueSpriteSource& clueSprites)
      : _source(source), _look(look), _clueSprites(clueSprites) {}

  BoardBackgroundTileView& CreateBackgroundTileView(SceneObject* parent);
  BoardTileLetterView& CreateTileLetterView(BoardTileLetter& cell, SceneObject* parent);
  // Without clues, an empty clue cell.
  BoardTileCluesView& CreateTileClueView(const BoardTileClues* clues, SceneObject* parent);
  DeckTileView& CreateDeckTileView(std::shared_ptr<DeckTile> tile, SceneObject* parent);
  ScoreNumberView& CreateScoreNumberView(int score, SceneObject* parent);
  StreakClearedScoreView& CreateStreakScoreNumberView(int score, SceneObject* parent);
  ScoreEffectView& CreateScoreEffectView(SceneObject* parent);
  BoardTileMultiplierView& CreateTileMultiplierView(SceneObject* parent);
  BoardTileStreakScoreView& CreateStreakScoreView(int score, SceneObject* parent);

 private:
  const SubViewsSource& _source;
  const CoreMetaConfig& _look;
  IClueSpriteSource& _clueSprites;
};

}  // namespace tessary::puzzle
