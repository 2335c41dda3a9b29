/*
 * Spells the listed words in an endless round. Each word's letters slide in as a shuffled row of
 * shrunken tiles, hop over into a full-size row in reading order, then fall out of view. The steps
 * must keep this order, as they share the tile list that the first one fills. The pauses between
 * them are worked out from the timing settings and the number of tiles, not from the end of the
 * animations. Fallen tiles go to a pool that later words draw on.
 */
#include "app/ui/loaders/custom_loader.h"

#include "platform/core/async/waits.h"
#include "platform/core/text/unicode.h"
#include "platform/engine/animation/tween.h"
#include "platform/engine/assets/asset_error.h"

namespace tessary {
namespace {

constexpr float kOutOfSight = 1000;
constexpr int kWobble = 16;
constexpr Seconds kSettleTime = 0.15s;
constexpr Seconds kGrowTime = 0.3s;

}  // namespace

void CustomLoader::Describe(Fields& f) {
  f("TileTemplate", _tileTemplate)("DeckTransform", _deckTransform)("TargetTransform",
                                                                    _targetTransform);
  f("WordTranslationKeys", _wordTranslationKeys);
  f("AnimateInScale", _animateInScale)("EaseAmplitude", _easeAmplitude);
  f("AnimateIn", _animateIn)("AnimateCorrect", _animateCorrect)("Drop", _drop);
}

void CustomLoader::Validate() {
  if (_wordTranslationKeys.empty()) throw AssetError("a loader needs a word to spell");
}

Task<> CustomLoader::SpellWords() {
  for (std::size_t word = 0;; word = (word + 1) % _wordTranslationKeys.size()) {
    Deal(_wordTranslationKeys.at(word));
    // With the default timing, five tiles give a wait of 0.3 + 5 * 0.1 + 0.35 = 1.15 s, while the
    // last tile starts at 0.7 s and lands at 1.05 s.
    co_await Delay(_animateIn.Length(_tiles.size()));
    Arrange();
    co_await Delay(_animateCorrect.Length(_tiles.size()));
    Drop();
    co_await Delay(_drop.Length(_tiles.size()));
  }
}

void CustomLoader::Deal(const Term& word) {
  _tiles.clear();
  for (const char32_t letter : DecodeUtf8(ToUpper(word.Translate()))) {
    _tiles.emplace_back(TakeTile())->SetText(EncodeUtf8(letter));
  }

  // The copy refers to the same tiles, so shuffling it scrambles their places while _tiles keeps
  // the word's order for Arrange.
  auto deck = _tiles;
  _chance.Shuffle(deck);
  // This needs a loop of its own, since OffsetOf centres the row by the final number of tiles.
  for (std::size_t k = 0; k < deck.size(); ++k) {
    deck[k]->Object().SetParent(&*_deckTransform);
    deck[k]->GetTransform().SetLocalScale(_animateInScale);
    deck[k]->GetTransform().SetAnchoredPosition({kOutOfSight, 0});
    Tween::AnchoredMove(deck[k], {_animateInScale * OffsetOf(k), 0}, _animateIn.Duration)
        .With(_animateIn.Ease, _easeAmplitude)
        .After(_animateIn.StartOf(k));
  }
}

void CustomLoader::Arrange() {
  for (std::size_t i = 0; i < _tiles.size(); ++i) {
    CustomLoaderTile& tile = *_tiles[i];
    // Keeping the world position lets the hop start from where the tile lay in the deck.
    tile.Object().SetParent(&*_targetTransform, Keep::World);
    const Vec2 place{OffsetOf(i), 0};
    const Vec2 nearly{place.x, _chance.Range(-kWobble, kWobble)};
    const Seconds hop = _animateCorrect.Duration * _chance.Range(0.75, 1.25);
    Sequence(tile)
        .Wait(_animateCorrect.StartOf(i))
        .Append(Tween::AnchoredMove(tile, nearly, hop).With(_animateCorrect.Ease))
        .Append(Tween::AnchoredMove(tile, place, kSettleTime).With(Ease::OutBack));
    Tween::Scale(tile, 1.0f, kGrowTime)
        .With(_animateCorrect.Ease, _easeAmplitude)
        .After(_animateCorrect.StartOf(i));
  }
}

void CustomLoader::Drop() {
  for (std::size_t i = 0; i < _tiles.size(); ++i) {
    Tween::AnchoredMove(_tiles[i], Axis::Y, -kOutOfSight, _drop.Duration)
        .With(_drop.Ease)
        .After(_drop.StartOf(i))
        .OnComplete(*this, [this, tile = _tiles[i]] {
          tile->Object().SetActive(false);
          _pooledTiles.push_back(tile);
        });
  }
}

void CustomLoader::OnDestroy() {
  for (const auto* tiles : {&_tiles, &_pooledTiles}) {
    for (const Handle<CustomLoaderTile>& tile : *tiles) {
      // Until the next Deal a fallen tile is in both lists, so the second visit must skip it.
      if (tile && !tile->Object().IsDestroyed()) tile->Object().Destroy();
    }
  }
}

CustomLoaderTile& CustomLoader::TakeTile() {
  if (_pooledTiles.empty()) _pooledTiles.emplace_back(Clone(*_tileTemplate, &Object()));
  CustomLoaderTile& tile = *_pooledTiles.front();
  _pooledTiles.erase(_pooledTiles.begin());
  tile.Object().SetActive(true);
  return tile;
}

// Five tiles 100 wide lie at -200, -100, 0, 100 and 200: the first is 100 * (0 + 0.5 - 2.5).
float CustomLoader::OffsetOf(std::size_t place) const {
  return _tileTemplate->GetTransform().Size().x * (place + 0.5f - _tiles.size() / 2.0f);
}

}  // namespace tessary
