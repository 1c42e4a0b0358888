/*
 * Checks that sw::polygonList writes polygons in the point order the body loader needs, whichever
 * way the input winds. asLoaded replays the loader's reading on the written text so that the sign
 * of the area can be tested, while texts exposes the exact strings for comparing order, scale and
 * number format.
 */
#include "tools/scenewriter/PolygonText.h"

#include "tests/support/CaseName.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// What the body loader does with a written polygon: negate y and take the points from the last
// to the first. It keeps the polygon only when the result winds counter-clockwise.
sw::Polygon asLoaded(const sw::PlistValue& polygon)
{
    sw::Polygon points;
    for (const auto& item : polygon.items()) {
        double x = 0, y = 0;
        EXPECT_EQ(std::sscanf(item.text().c_str(), "{%lf,%lf}", &x, &y), 2) << item.text();
        points.push_back({x, -y});
    }
    // Negating y mirrors the polygon and flips its winding; reversing the points flips it back.
    // The written square (0,0), (10,0), (10,10), (0,10) becomes (0,-10), (10,-10), (10,0), (0,0),
    // which is counter-clockwise.
    std::reverse(points.begin(), points.end());
    return points;
}

std::vector<std::string> texts(const sw::PlistValue& polygon)
{
    std::vector<std::string> list;
    for (const auto& item : polygon.items())
        list.push_back(item.text());
    return list;
}

struct PolygonCase {
    const char* what;
    sw::Polygon yUp;
};

class PolygonWindingTest : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(PolygonWindingTest, LoaderSeesCounterClockwise)
{
    const sw::PlistValue list = sw::polygonList({GetParam().yUp});
    // Guards the index into items() below.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_GT(sw::doubleSignedArea(asLoaded(list.items()[0])), 0.0) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Windings, PolygonWindingTest,
    ::testing::Values(
        PolygonCase{"square ccw", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        PolygonCase{"square cw", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}},
        PolygonCase{"triangle ccw", {{-32, -32}, {32, -32}, {0, 32}}},
        PolygonCase{"triangle cw", {{-32, -32}, {0, 32}, {32, -32}}},
        PolygonCase{"octagon off centre",
                    {{100, 0}, {110, 0}, {120, 10}, {120, 20}, {110, 30}, {100, 30}, {90, 20}, {90, 10}}}),
    namedBy(&PolygonCase::what));

TEST(PolygonTextTest, EitherWindingGivesTheFileOrderTheLoaderAccepts)
{
    // The file form (0,0), (10,0), (10,10), (0,10), y down, is a square the loader keeps.
    const std::vector<std::string> expected = {"{0,0}", "{10,0}", "{10,10}", "{0,10}"};
    // This input is clockwise with y up, so its order stays and y alone is negated. The next one
    // is counter-clockwise, so it is reversed as well, and both end in the same text.
    EXPECT_EQ(texts(sw::polygonList({{{0, 0}, {10, 0}, {10, -10}, {0, -10}}}).items()[0]), expected);
    EXPECT_EQ(texts(sw::polygonList({{{0, -10}, {10, -10}, {10, 0}, {0, 0}}}).items()[0]), expected);
}

TEST(PolygonTextTest, UnitScalesEveryPointAndPolygonsKeepTheirOrder)
{
    const sw::PlistValue list = sw::polygonList({{{0, 0}, {1, 0}, {0, 1}}, {{5, 5}, {6, 5}, {5, 6}}}, 2.0);
    ASSERT_EQ(list.size(), 2u);
    // The triangle is counter-clockwise, so it is written from its last point: (0,1) doubled and
    // negated gives "{0,-2}". The zeros must appear as "0", not "-0".
    EXPECT_EQ(texts(list.items()[0]), (std::vector<std::string>{"{0,-2}", "{2,0}", "{0,0}"}));
    // The second polygon also starts from its last point, (5,6), which becomes (10,-12).
    EXPECT_EQ(list.items()[1].items()[0].text(), "{10,-12}");
}

} // namespace
