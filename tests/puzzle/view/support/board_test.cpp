/*
 * Puts up the puzzle's board for a test and turns what it holds into short strings to compare. The
 * constructor prepares a stripped scene and the view factory, OpenBare builds the game and the
 * controllers on that scene, and Open also shows the board and deals a rack.
 */
#include "puzzle/view/support/board_test.h"

#include <regex>

#include "app/ui/widget_types.h"
#include "platform/core/files/file_io.h"
#include "platform/engine/draw/projection.h"
#include "platform/engine/draw/screen.h"
#include "puzzle/view/puzzle_types.h"

namespace tessary::puzzle {

BoardTest::BoardTest() {
  RegisterWidgetTypes(assets.Types());
  RegisterPuzzleTypes(assets.Types());
  // Matches self-closing elements only; one of these written with children would stay in the
  // scene.
  const std::regex needsTheGame("<(CoreScope|BackgroundMusic|AutoPlayBackgroundMusic)[^>]*/>");
  const std::string xml = ReadFileText(assets.RequireFile("scenes/Core", {".xml"}));
  assets.AddText("scenes/BareCore", std::regex_replace(xml, needsTheGame, ""));
  factory.emplace(*assets.Load<SubViewsSource>("SubViewsSource"),
                  *assets.Load<CoreMetaConfig>(CoreMetaConfig::kKey),
                  static_cast<IClueSpriteSource&>(*this));
}

void BoardTest::OpenBare() {
  // A test may open the board again. The board controller was built on the drag controller, so it
  // goes first, and both go before the scene, game and targets under them are replaced.
  board.reset();
  drag.reset();
  scene = *assets.LoadScene("BareCore").EachRoot().begin();
  game = std::make_unique<TestGame>(around);
  targets.emplace(Part<DeckView>(), Part<BoardView>());
  const auto& sounds = *assets.Load<AudioConfig>("puzzle/AudioConfig");
  drag.emplace(Part<Cameras>(), *targets, sounds, audio, motor);
  feedback.emplace(sounds, *assets.Load<BoardAnimationsSettings>("BoardAnimationsSettings"), audio,
                   root->Resolve<device::HapticFeedbackController>());
  board.emplace(game->Board, Part<BoardView>(), *game->State, *targets, *factory, around.Config,
                *drag, *feedback);
  Part<DeckView>().Setup({DeckModel::kMaxDeckTilesCount, 1});
}

void BoardTest::Open(std::string_view rackLetters) {
  OpenBare();
  // Not awaited yet: the rack is dealt while the board is still appearing.
  const Task<> shown = board->ShowBoard(false);
  auto& rack = targets->DeckDropTarget();
  for (const std::string& letter : LettersOf(rackLetters)) {
    auto& tile = factory->CreateDeckTileView(std::make_shared<DeckTile>(letter), &rack.Container());
    // Places the tile at the next slot before the drop: with two dealt, the third stands at x = 2.
    tile.GetTransform().SetLocalPosition(Vec2{rack.GetNumAddedItems(), 0});
    rack.DropItem(ItemOf(tile));
  }
  Await(shown);
  // Until the farthest cells have finished appearing.
  Advance(1s);
}

void BoardTest::Carry(Vec2 from, Vec2 to) {
  Swipe(from, to, 0.4s);
  Advance(0.7s);
}

std::string BoardTest::RackText() const {
  std::string text;
  for (const Handle<DraggableItem>& slot : targets->DeckDropTarget().OrderedItems()) {
    text += slot ? slot->RequireComponent<DeckTileView>().GetData()->Letter() : "_";
  }
  return text;
}

std::string BoardTest::BoardText() const {
  std::vector<std::string> tiles;
  for (const PlacedTile& placed : targets->GetPlacedTiles()) {
    tiles.push_back(placed.Tile->Letter() + ToString(placed.Coordinate));
  }
  return fmt::format("{}", fmt::join(tiles, " "));
}

Vec2 BoardTest::OnScreen(const ItemDropTarget& target, Vec2 place) {
  const Vec2 point = LocalToScreen(target.Container()).Point(place);
  // Window pixels count y from the top: on a screen 1260 high, 300 becomes 960.
  return {point.x, Screen::Size().y - point.y};
}

Task<Sprite> BoardTest::GetSprite(std::string name, std::string) {
  return Task<Sprite>::Resolved(Sprite::Find("Sprites/" + name));
}

}  // namespace tessary::puzzle
