// A small sign of work: a few tiles that hop to free neighbouring cells of a grid. It runs by
// itself for as long as it exists. The template MiniLoader is one in the game's look.
#pragma once

#include <vector>

#include "platform/core/async/task.h"
#include "platform/core/random/random.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary {

class MiniLoaderTiles final : public Component {
 public:
  void Describe(Fields& f) override;
  void Validate() override;

 private:
  struct Tile {
    Handle<SceneObject> Object;
    IVec2 Cell;  // Where it is, or is going.
  };

  void Start() override;
  Task<> ChangeFormations();
  void MoveTiles();
  bool IsFree(IVec2 cell) const;
  IVec2 GetRandomPosition() { return {_chance.Range(0, _columns), _chance.Range(0, _rows)}; }
  Vec2 ConvertToPosition(IVec2 cell) const;

  Handle<SceneObject> _tileTemplate;  // Anchored at the bottom left.
  Handle<SceneObject> _container;
  int _columns = 3;
  int _rows = 3;
  int _numTiles = 5;
  Seconds _intervalSeconds = 1s;
  Seconds _delayPerTileSeconds = 0.05s;
  Seconds _tileAnimationDuration = 0.2s;
  float _tileAnimationOvershoot = 0.5f;

  std::vector<Tile> _tiles;
  // Its own, so that the length of a wait never changes what the game's chance brings.
  Random _chance{1};
};

}  // namespace tessary
