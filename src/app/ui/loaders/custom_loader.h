// Spells words while something loads: the letters arrive scrambled, hop into order and drop away.
// It runs by itself for as long as it exists. The template WordLoader is one in the game's look.
#pragma once

#include <string>
#include <vector>

#include "platform/core/async/task.h"
#include "platform/core/random/random.h"
#include "platform/engine/animation/ease.h"
#include "platform/engine/text/text.h"

namespace tessary {

class CustomLoaderTile final : public Component {
 public:
  void SetText(std::string text) { _text->SetText(std::move(text)); }
  void Describe(Fields& f) override { f("Letter", _text); }

 private:
  Handle<Text> _text;
};

class CustomLoader final : public Component {
 public:
  void Describe(Fields& f) override;
  void Validate() override;

 private:
  // The timing of a move that all the tiles make, one after another.
  struct Wave {
    Seconds InitialDelay = 0.3s;
    Seconds Duration = 0.35s;
    Seconds Delay = 0.1s;
    tessary::Ease Ease = tessary::Ease::OutCubic;

    Seconds StartOf(std::size_t tile) const { return InitialDelay + Delay * tile; }
    Seconds Length(std::size_t tiles) const { return StartOf(tiles) + Duration; }
    void Describe(Fields& f) {
      f("InitialDelay", InitialDelay)("Duration", Duration)("Delay", Delay)("Ease", Ease);
    }
  };

  void Start() override { SpellWords().Forget(); }
  // The rows may lie outside the loader: its tiles go with it wherever they are.
  void OnDestroy() override;
  Task<> SpellWords();
  void Deal(const Term& word);
  void Arrange();
  void Drop();
  CustomLoaderTile& TakeTile();
  // How far the tile at that place lies from the middle of a row at full size.
  float OffsetOf(std::size_t place) const;

  Handle<CustomLoaderTile> _tileTemplate;
  Handle<SceneObject> _deckTransform;
  Handle<SceneObject> _targetTransform;
  std::vector<Term> _wordTranslationKeys;
  float _animateInScale = 0.7f;
  float _easeAmplitude = Easing::kDefaultOvershoot;
  Wave _animateIn;
  Wave _animateCorrect;
  Wave _drop;

  std::vector<Handle<CustomLoaderTile>> _tiles;  // In the order of the word.
  std::vector<Handle<CustomLoaderTile>> _pooledTiles;
  Random _chance{1};  // Its own, so that a longer wait never changes the game's chance.
};

}  // namespace tessary
