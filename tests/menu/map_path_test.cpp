/*
 * Checks the geometry of the map's path, the road drawn along it, the pages built for the
 * destinations and the limits on the current page. A path is a chain of cubic curves in one list
 * of points: every third point, from 0 on, is an anchor shared by neighbouring segments, and the
 * two between are controls. The path tests use MapPath alone, while the road and page tests build
 * objects from markup, for which their fixtures first register the types.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "menu/map/destination_creator.h"
#include "menu/map/map_path.h"
#include "menu/map/map_view.h"
#include "menu/map/road_creator.h"
#include "menu/menu_types.h"
#include "platform/engine/draw/draw_types.h"
#include "platform/engine/support/engine_test.h"

namespace tessary::menu {
namespace {

using testing::ElementsAre;

// The anchors are moved first because an anchor takes its controls along, which would upset
// controls already placed. Controls at one and two thirds of the length make the curve advance
// evenly.
MapPath Straight(float length) {
  MapPath path(Vec2{0});
  path.MovePoint(0, {0, 0});
  path.MovePoint(3, {length, 0});
  path.MovePoint(1, {length / 3, 0});
  path.MovePoint(2, {2 * length / 3, 0});
  return path;
}

// Sampled points come only close to the exact spacing, so they are compared in whole units.
std::vector<Vec2> Rounded(std::vector<Vec2> points) {
  for (Vec2& point : points) point = glm::round(point);
  return points;
}

TEST(MapPathTest, ANewPathArchesOverItsCentreInOneSegment) {
  const MapPath path(Vec2{10, 20});
  EXPECT_EQ(path.NumSegments(), 1);
  // The anchors lie one unit to either side of the centre, and the controls half a unit to the
  // side and half a unit up.
  EXPECT_THAT(path.GetPointsInSegment(0),
              ElementsAre(Vec2{9, 20}, Vec2{9.5f, 20.5f}, Vec2{10.5f, 20.5f}, Vec2{11, 20}));
}

TEST(MapPathTest, PointsAreSpacedAlongTheCurveAndRelativeToTheOrigin) {
  const MapPath line = Straight(100);
  // A line of 100 has room for points at 0, 40 and 80. The 20 left over are too short for another.
  EXPECT_THAT(Rounded(*line.CalculateEvenlySpacedPoints(40, {0, 0}, 1)),
              ElementsAre(Vec2{0, 0}, Vec2{40, 0}, Vec2{80, 0}));
  // The origin is subtracted from each point, so 40 becomes 30 and the height 0 becomes -5.
  EXPECT_THAT(Rounded(*line.CalculateEvenlySpacedPoints(40, {10, 5}, 1)),
              ElementsAre(Vec2{-10, -5}, Vec2{30, -5}, Vec2{70, -5}));

  // The spacing runs on across the joint of two segments.
  MapPath bent = Straight(100);
  bent.AddSegment({100, 100});
  const auto points = *bent.CalculateEvenlySpacedPoints(50, {0, 0}, 1);
  // Each segment is at least 100 long, so a spacing of 50 along the whole path gives four points
  // or more.
  EXPECT_GE(points.size(), 4u);
  for (std::size_t i = 1; i < points.size(); ++i) {
    // Along the curve, so a chord across the bend is a little shorter.
    EXPECT_LE(glm::distance(points[i], points[i - 1]), 50.5f) << i;
    EXPECT_GE(glm::distance(points[i], points[i - 1]), 40) << i;
  }

  // A segment without length is sampled once, at its end.
  MapPath dot(Vec2{0});
  for (int i = 0; i < 4; ++i) dot.MovePoint(i, {5, 5});
  EXPECT_THAT(*dot.CalculateEvenlySpacedPoints(40, {0, 0}, 1), ElementsAre(Vec2{5, 5}));
}

TEST(MapPathTest, EditsKeepTheChainWhole) {
  MapPath path = Straight(90);
  path.AddSegment({180, 0});
  EXPECT_EQ(path.NumSegments(), 2);
  // The last control lies at 60 and the anchor at 90, which puts the mirrored one at 120.
  EXPECT_EQ(path[4], Vec2(120, 0));  // the mirror of the last control
  path.DeleteSegment(3);
  EXPECT_EQ(path.NumSegments(), 2);  // two are the fewest

  // The split puts a new anchor at the given position as point 3. With three segments in the path,
  // deleting that anchor is allowed again.
  path.SplitSegment({45, 30}, 0);
  EXPECT_EQ(path.NumSegments(), 3);
  EXPECT_EQ(path[3], Vec2(45, 30));
  path.DeleteSegment(3);
  EXPECT_EQ(path.NumSegments(), 2);

  // Moving an anchor takes its controls along; a control turns its opposite.
  const Vec2 control = path[2];
  path.MovePoint(3, path[3] + Vec2{0, 10});
  EXPECT_EQ(path[2], control + Vec2(0, 10));
  // The control is placed straight to the left of its anchor, so the opposite one must swing level
  // with the anchor on the right. Its distance is left open.
  path.MovePoint(2, path[3] + Vec2{-10, 0});
  EXPECT_NEAR(path[4].y, path[3].y, 1e-4);
  EXPECT_GT(path[4].x, path[3].x);
}

TEST(MapPathTest, PlacedControlsCannotBeMovedAndFollowTheAnchors) {
  MapPath path = Straight(90);
  path.AddSegment({90, 90});
  path.SetAutoSetControlPoints(true);
  const Vec2 control = path[2];
  path.MovePoint(2, {500, 500});
  EXPECT_EQ(path[2], control);
  // Moving the last anchor places the controls anew. The end control then lies halfway between
  // that anchor and the other control of its segment.
  path.MovePoint(6, {0, 90});
  EXPECT_NE(path[5], Vec2(0, 0));
  EXPECT_EQ(path[5], (path[6] + path[4]) * 0.5f);
}

class RoadTest : public WorldTest {
 protected:
  RoadTest() {
    RegisterDrawTypes(assets.Types());
    RegisterMenuTypes(assets.Types());
  }
};

// The road is drawn when its object wakes, and again when the path's fields are edited.
TEST_F(RoadTest, AnEditedPathRedrawsItsRoad) {
  SceneObject& page = Build(R"(
    <Object>
      <Object Name="Path">
        <PathCreator RoadCreator="Path"><MapPath Points="0 0, 30 0, 60 0, 90 0"/></PathCreator>
        <RoadCreator PathCreator="Path" CanvasRenderer="Path" Spacing="30" RoadWidth="10"/>
        <MeshGraphic/>
      </Object>
    </Object>)");
  SceneObject& road = *page.Find("Path");
  const auto& mesh = road.RequireComponent<MeshGraphic>();
  // A path of 90 with a spacing of 30 has points at 0, 30, 60 and 90, and each gives the road two
  // vertices.
  EXPECT_EQ(mesh.GetMesh().Vertices.size(), 8u);

  auto& path = road.RequireComponent<PathCreator>();
  // The path is now 180 long, so it has seven points and the redrawn road 14 vertices.
  path.Path().AddSegment({180, 0});
  path.OnFieldsChanged();
  EXPECT_EQ(mesh.GetMesh().Vertices.size(), 14u);
}

// Sets up a DestinationCreator with two page assets, Harbour and Soon, and counts in loaded how
// often it reports that all maps are loaded. A destination that asks for a page not added here
// makes the build fail.
class MapPagesTest : public WorldTest {
 protected:
  MapPagesTest() {
    RegisterDrawTypes(assets.Types());
    RegisterMenuTypes(assets.Types());
    assets.AddText("pages/Harbour", "<DestinationView/>");
    assets.AddText("pages/Soon", "<DestinationView/>");
    creator = &Build(R"(<DestinationCreator PathToMaps="pages" ComingSoonTemplateName="Soon"/>)")
                   .RequireComponent<DestinationCreator>();
    creator->AllMapsLoaded.Subscribe(owner, [this] { ++loaded; });
  }

  static DestinationConfig Destination(std::string name, std::string page) {
    return {.Name = std::move(name),
            .Map = MapConfig{.Template = std::move(page)},
            .Locations = {LocationConfig{.Name = "Pier"}}};
  }

  std::vector<std::string> Pages() const {
    std::vector<std::string> names;
    for (const SceneObject* page : creator->Object().Children()) {
      // A destroyed page may still be listed among the children, so it has to be left out by hand.
      if (!page->IsDestroyed()) names.push_back(page->Name());
    }
    return names;
  }

  DestinationCreator* creator = nullptr;
  int loaded = 0;
};

// A page that cannot be made ends the build with nothing left of it over the map.
TEST_F(MapPagesTest, AFailedBuildLeavesNoPageBehindAndAnInvalidRecordGetsNone) {
  // The destination without a name is the invalid record. The other two get a page each, and the
  // coming-soon page follows them.
  Await(creator->SetupDestinationMaps(
      {Destination("Bay", "Harbour"), Destination("", "Harbour"), Destination("Hill", "Harbour")},
      0, 0));
  EXPECT_THAT(Pages(), ElementsAre("Harbour", "Harbour", "Soon"));
  EXPECT_EQ(loaded, 1);

  // Cove asks for a page that does not exist. The failure takes away the pages of this build and
  // those of the earlier one, and AllMapsLoaded is not raised again.
  Await(
      creator->SetupDestinationMaps({Destination("Bay", "Harbour"), Destination("Cove", "Missing"),
                                     Destination("Hill", "Harbour")},
                                    0, 0));
  EXPECT_THAT(Pages(), testing::IsEmpty());
  EXPECT_TRUE(creator->InstantiatedMaps().empty());
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(log.Count("The map's pages could not be built"), 1);
}

// Before the destinations are known there is nothing to keep the page within.
TEST(MapModelTest, TheCurrentPageIsKeptWithinTheDestinationsOnceTheyAreKnown) {
  MapModel model;
  std::vector<int> raised;
  Owner owner;
  model.CurrentMapChanged.Subscribe(owner, [&](int page) { raised.push_back(page); });
  model.SetCurrentMap(3);
  EXPECT_EQ(model.CurrentMap, 3);
  model.SetDestinationsConfig({.Destinations = {"first", "second"}});
  // With two destinations the index may go up to 2, one past the last, so 5 becomes 2 and -1
  // becomes 0. Setting the same page again still raises the event, while setting the config raised
  // none.
  for (const int index : {5, -1, 2, 2}) model.SetCurrentMap(index);
  EXPECT_THAT(raised, ElementsAre(3, 2, 0, 2, 2));
}

}  // namespace
}  // namespace tessary::menu
