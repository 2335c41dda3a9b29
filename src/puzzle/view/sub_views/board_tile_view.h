// What the views of all cells share, and the quarters of which the board's frame is made.
#pragma once

#include <memory>
#include <vector>

#include "app/shell/game/core_meta_config.h"
#include "platform/engine/animation/tween.h"
#include "platform/engine/draw/image.h"

namespace tessary::puzzle {

struct BoardTileVisualsState {
  void Describe(Fields& f) { f("State", State)("SpriteIndex", SpriteIndex)("Rotation", Rotation); }

  int State = 0;  // The neighbours, as the board model gives them.
  int SpriteIndex = 0;
  int Rotation = 0;  // Clockwise quarter turns.
};

// Which picture a cell or a quarter of one has among which neighbours.
class BoardTileBackgroundMap : public Asset {
 public:
  // These log an error for a state that the table lacks.
  const BoardTileVisualsState* GetMap(int state) const;
  Sprite GetSpriteForState(int state) const;
  int GetRotationForState(int state) const;
  void Describe(Fields& f) override { f("States", States)("Sprites", Sprites); }

  std::vector<BoardTileVisualsState> States;
  std::vector<Sprite> Sprites;
};

class BoardTileViewBackground final : public Component {
 public:
  // Without a map the background stays as it was authored.
  void SetState(int state, int corner);
  Color GetColor() const { return _background->GetColor(); }
  void SetTint(Color color) { _background->SetColor(color); }
  Tween AnimatedTint(Color color, Seconds duration);
  // To that colour and back, until it is stopped.
  void PulsateTint(Color color, Seconds halfCycle);
  void StopPulsateTint() { Tween::KillAll(_background); }
  void Describe(Fields& f) override { f("Background", _background)("Map", _bgBackgroundMap); }

 private:
  Handle<Image> _background;
  std::shared_ptr<BoardTileBackgroundMap> _bgBackgroundMap;
};

class BoardTileView : public Component {
 public:
  void SetState(int state, int corner) { Background().SetState(state, corner); }
  void AnimateIn(Seconds delay);
  void Describe(Fields& f) override { f("ToTint_1", _toTint1)("ToTint_2", _toTint2); }

 protected:
  BoardTileViewBackground& Background() const {
    return RequireComponent<BoardTileViewBackground>();
  }
  void Paint(const Palette& palette);

 private:
  std::vector<Handle<Graphic>> _toTint1;
  std::vector<Handle<Graphic>> _toTint2;
};

class BoardBackgroundTileView final : public BoardTileView {
 public:
  // The frame fades in behind the cells, which are there before it.
  void Setup(const Palette& palette);
};

}  // namespace tessary::puzzle
