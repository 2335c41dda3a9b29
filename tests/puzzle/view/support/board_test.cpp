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
  const std::regex needsTheGame("<(CoreScope|BackgroundMusic|AutoPlayBackgroundMusic)[^>]*/>");
  const std::string xml = ReadFileText(assets.RequireFile("scenes/Core", {".xml"}));
  assets.AddText("scenes/BareCore", std::regex_replace(xml, needsTheGame, ""));
  factory.emplace(*assets.Load<SubViewsSource>("SubViewsSource"),
                  *assets.Load<CoreMetaConfig>(CoreMetaConfig::kKey),
                  static_cast<IClueSpriteSource&>(*this));
}

void BoardTest::Open(std::string_view rackLetters) {
  drag.reset();
  scene = *assets.LoadScene("BareCore").EachRoot().begin();
  game = std::make_unique<TestGame>(around);
  targets.emplace(Part<DeckView>(), Part<BoardView>());
  drag.emplace(Part<Cameras>(), *targets, *assets.Load<AudioConfig>("puzzle/AudioConfig"), audio,
               motor);
  drag->OnStartDrag.Subscribe(owner, [this] { LockZoom(true); });
  drag->OnTryDropTile.Subscribe(owner, [this] { LockZoom(false); });
  Part<BoardView>().Setup(game->Board, *this);
  Part<BoardView>().InitCategory(game->Board);
  Part<DeckView>().Setup({DeckModel::kMaxDeckTilesCount, 1});
  BuildCells();

  auto& rack = targets->DeckDropTarget();
  for (const std::string& letter : LettersOf(rackLetters)) {
    auto& tile = factory->CreateDeckTileView(std::make_shared<DeckTile>(letter), &rack.Container());
    tile.GetTransform().SetLocalPosition(Vec2{rack.GetNumAddedItems(), 0});
    rack.DropItem(ItemOf(tile));
  }
  Advance(0.5s);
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
  return {point.x, Screen::Size().y - point.y};
}

void BoardTest::BuildCells() {
  BoardView& view = Part<BoardView>();
  const BoardModel& board = game->Board;
  for (int x = 0; x < board.BoardSize().x; ++x) {
    for (int y = 0; y < board.BoardSize().y; ++y) {
      const Cell cell{x, y};
      if (BoardTileLetter* letter = board.LetterAt(cell)) {
        view.AddTile(factory->CreateTileLetterView(*letter, nullptr).Object(), cell);
      } else if (board.CluesAt(cell) || Contains(board.PaddedTiles(), cell)) {
        view.AddTile(factory->CreateTileClueView(board.CluesAt(cell), nullptr).Object(), cell);
      }
      for (int corner = 0; corner < 4; ++corner) {
        auto& quarter = factory->CreateBackgroundTileView(nullptr);
        view.AddBackgroundTile(quarter.Object(), cell, corner);
        quarter.SetState(board.GetBoardBackgroundTileVisualState(cell, corner), corner);
      }
    }
  }
}

bool BoardTest::CanDrop(Cell cell) {
  return game->Board.CanDrop(cell, targets->GetPlacedTiles(), true);
}

void BoardTest::DidDrop(Cell cell) {
  game->Board.DidDrop(cell, CoordinatesOf(targets->GetPlacedTiles()));
  TileAt(cell).Drop(*game->Board.LetterAt(cell));
}

void BoardTest::WillRemove(Cell cell) {
  TileAt(cell).Remove();
  game->Board.WillRemove(cell, CoordinatesOf(targets->GetPlacedTiles()));
}

Task<Sprite> BoardTest::GetSprite(std::string name, std::string) {
  return Task<Sprite>::Resolved(Sprite::Find("Sprites/" + name));
}

DeckTile& BoardTest::TileAt(Cell cell) const {
  const PlacedTiles placed = targets->GetPlacedTiles();
  return *std::ranges::find(placed, cell, &PlacedTile::Coordinate)->Tile;
}

}  // namespace tessary::puzzle
