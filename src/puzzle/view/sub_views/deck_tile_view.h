// A letter tile, the player's or the bot's: its letter and score, its looks and its animations.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/draw/particles.h"
#include "platform/engine/text/text.h"
#include "puzzle/model/rack/deck_tile.h"
#include "puzzle/view/drag/draggable_item.h"

namespace tessary::puzzle {

class DeckTileView final : public Component {
 public:
  void Setup(std::shared_ptr<DeckTile> tile);
  void SetData(std::shared_ptr<DeckTile> tile);
  const std::shared_ptr<DeckTile>& GetData() const { return _data; }
  // From now on the tile goes on showing what it shows.
  void UnregisterEvents();
  // What flies to the tile aims at this.
  SceneObject& GetReceiver() const { return *_receiver; }

  void MakeWildTile();
  void MakeWildTileVisually();
  // Counts as wild already, while the booster is still on its way.
  void SetPendingWildTile() { _pendingWildTile = true; }
  bool IsWildTile() const { return _pendingWildTile || (_data && _data->IsWildTile); }
  void MakeMisplacedVisually();

  void Shake();
  // Rises slowly and is stamped into its cell.
  Task<> PunchDown(Seconds duration);
  Task<> AnimateToTarget(Vec3 worldPosition, Seconds duration, Seconds delay, Easing easing);

  void Describe(Fields& f) override;

 private:
  void RefreshTexts();
  void Sparkle();

  Handle<Text> _letter;
  Handle<Text> _value;
  Handle<SceneObject> _receiver;
  Handle<Particles> _scoreParticleSystem;
  // By the cell's multiplier, from x1.
  std::vector<Color> _multiplierPSColors;
  Handle<SceneObject> _misplacedVisuals;
  Color _misplacedTileLetterColor;
  Handle<SceneObject> _wildTileVisuals;
  Color _wildTileLetterColor;

  std::shared_ptr<DeckTile> _data;
  bool _pendingWildTile = false;
};

}  // namespace tessary::puzzle
