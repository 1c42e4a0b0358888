/*
 * Supplies the rows, and a readable name for each row, of table-driven checks on the game's
 * levels. A table function builds its vector on the first call, keeps it in a function-local
 * static and hands out a const reference, so the rows stay in place for later callers and don't
 * depend on the order in which other files' globals are set up. Tables in which few levels deviate
 * pass just those rows to inTheCommonForm, and the others are written out or built in a loop. The
 * caseName overload for a row's type then starts from the level and adds whatever tells that
 * table's rows apart.
 */
#include "tests/levels/RuleCases.h"

#include <algorithm>
#include <iterator>

using By = BlastPush::By;

namespace {

// Where level 22 parks its boxes, far off the scene.
constexpr eng::Vec2 kFarPark{10000.0f, 10000.0f};

// One row for each level from `first` to `last`: its own where `own` has it, the common form
// (every field at its default) otherwise.
template <class Case> std::vector<Case> inTheCommonForm(int first, int last, const std::vector<Case>& own)
{
    // When `first` is above `last` the loop never runs, and the result is an empty table rather
    // than an error.
    std::vector<Case> all;
    // Both ends are included, so the range 2 to 45 gives 44 rows. They come out in rising level
    // order however `own` is sorted. A row in `own` whose level lies outside the range is never
    // looked up and so never reaches the table: to cover a new level, widen the range as well as
    // adding its row.
    for (int level = first; level <= last; ++level) {
        // The search stops at the first match, so a second row for the same level in `own` would
        // be ignored. The result therefore has exactly one row per level, which is why the
        // caseName overloads for these row types can use the level alone.
        const auto found =
            std::find_if(own.begin(), own.end(), [&](const Case& c) { return c.level == level; });
        // A row from `own` replaces the common one whole; the two are not merged field by field.
        // With the replay rows, level 19 takes its own row with `fade` 1.0 and `soundFirst`, while
        // level 3 has none and becomes Case{3}. That form needs `level` to be the first field of
        // the struct. Rows are copied, so `own` may be a temporary that dies after the call.
        all.push_back(found != own.end() ? *found : Case{level});
    }
    // The caller gets the vector by value and owns it; here it always ends up in a function-local
    // static.
    return all;
}

} // namespace

// Lists one row per box that is tapped, with the log line, effect and manner of leaving that
// belong to it. Levels 10, 14, 17, 24, 27, 29, 34 and 35 have no rows here, so a loop over this
// table doesn't visit them. A level and node pair occurs once, and the row names rely on that.
const std::vector<BoxCase>& boxCases()
{
    // The number in brackets counts from 1 in row order within a level and can't be worked out
    // from the node name: in level 2, Box_2_2 goes with Box[3]. Rows that deviate use designated
    // fields, the others rely on field order. Levels 1 and 4 leave at once with `effectZ` 10,
    // level 6 parks after 0.3 with a fade, level 22 parks at kFarPark except for Box_1_8, level 30
    // names a bomb to go first, and levels 37 to 41 set `onSmallScene`. In level 37, Box_2_2 also
    // names an opener.
    static const std::vector<BoxCase> cases = {
        {.level = 1,
         .node = "Box_1_3",
         .line = "Box Touch",
         .effect = "squre.plist",
         .effectZ = 10,
         .exit = BoxExit::AtOnce},
        {2, "Box_1_3", "Box[1] Touch", "squre.plist"},
        {2, "Box_1_4", "Box[2] Touch", "squre.plist"},
        {2, "Box_2_2", "Box[3] Touch", "recteangle.plist"},
        {2, "Box_1_1", "Box[4] Touch", "squre.plist"},
        {2, "Box_1_2", "Box[5] Touch", "squre.plist"},
        {2, "Box_2_1", "Box[6] Touch", "recteangle.plist"},
        {2, "Box_3_1", "Box[7] Touch", "Tryangle.plist"},
        {2, "Box_3_2", "Box[8] Touch", "Tryangle.plist"},
        {3, "Box_1_3", "Box[1] Touch", "squre.plist"},
        {3, "Box_1_4", "Box[2] Touch", "squre.plist"},
        {3, "Box_2_1", "Box[3] Touch", "recteangle.plist"},
        {3, "Box_2_2", "Box[4] Touch", "squre.plist"},
        {3, "Box_2_3", "Box[5] Touch", "squre.plist"},
        {.level = 4,
         .node = "Box_1_2",
         .line = "Box Touch",
         .effect = "squre.plist",
         .effectZ = 10,
         .exit = BoxExit::AtOnce},
        {5, "Box_1_4", "Box[1] Touch", "squre.plist"},
        {5, "Box_1_5", "Box[2] Touch", "squre.plist"},
        {.level = 5, .node = "Box_2_1", .line = "Box[3] Touch", .effect = "squre.plist", .sound = false},
        {5, "Box_1_2", "Box[4] Touch", "squre.plist"},
        {5, "Box_1_1", "Box[5] Touch", "squre.plist"},
        {5, "Box_2_2", "Box[6] Touch", "recteangle.plist"},
        {.level = 6,
         .node = "Box_3_1",
         .line = "Box[1] Touch",
         .effect = "Tryangle.plist",
         .exit = BoxExit::ParkedLater,
         .delay = 0.3f,
         .fades = true},
        {.level = 6,
         .node = "Box_3_2",
         .line = "Box[2] Touch",
         .effect = "Tryangle.plist",
         .exit = BoxExit::ParkedLater,
         .delay = 0.3f,
         .fades = true},
        {.level = 6,
         .node = "Box_3_3",
         .line = "Box[3] Touch",
         .effect = "Tryangle.plist",
         .exit = BoxExit::ParkedLater,
         .delay = 0.3f,
         .fades = true},
        {7, "Box_3_1", "Box[1] Touch", "Tryangle.plist"},
        {7, "Box_2_2", "Box[2] Touch", "recteangle.plist"},
        {8, "Box_3_1", "Box[1] Touch", "Tryangle.plist"},
        {9, "Box_1_3", "Box[1] Touch", "sequre_2.plist"},
        {11, "Box_3_3", "Box[1] Touch", "Tryangle.plist"},
        {11, "Box_3_2", "Box[2] Touch", "Tryangle.plist"},
        {11, "Box_3_1", "Box[3] Touch", "Tryangle.plist"},
        {11, "Box_2_2", "Box[4] Touch", "squre.plist"},
        {12, "Box_1_3", "Box[1] Touch", "squre.plist"},
        {12, "Box_1_4", "Box[2] Touch", "squre.plist"},
        {12, "Box_2_2", "Box[3] Touch", "sequre_2.plist"},
        {12, "Box_4", "Box[4] Touch", "sequre_2.plist"},
        {13, "Box_1_3", "Box[1] Touch", "squre.plist"},
        {13, "Box_1_4", "Box[2] Touch", "squre.plist"},
        {13, "Box_1_5", "Box[3] Touch", "squre.plist"},
        {13, "Box_1_6", "Box[4] Touch", "squre.plist"},
        {13, "Box_2_3", "Box[5] Touch", "squre.plist"},
        {15, "Box_2_1", "Box[1] Touch", "squre.plist"},
        {15, "Box_2_2", "Box[2] Touch", "squre.plist"},
        {16, "Box_1_3", "Box[1] Touch", "squre.plist"},
        {16, "Box_1_4", "Box[2] Touch", "squre.plist"},
        {16, "Box_1_5", "Box[3] Touch", "squre.plist"},
        {16, "Box_1_6", "Box[4] Touch", "squre.plist"},
        {16, "Box_2_2", "Box[5] Touch", "squre.plist"},
        {18, "Box_4", "Box[1] Touch", "Tryangle.plist"},
        {18, "Box_3_1", "Box[2] Touch", "Tryangle.plist"},
        {18, "Box_3_2", "Box[3] Touch", "Tryangle.plist"},
        {18, "Box_2_2", "Box[4] Touch", "recteangle.plist"},
        {19, "Box_2_2", "Box[1] Touch", "Tryangle.plist"},
        {20, "Box_2_9", "Box[1] Touch", "squre.plist"},
        {20, "Box_2_2", "Box[2] Touch", "squre.plist"},
        {20, "Box_1_6", "Box[3] Touch", "squre.plist"},
        {20, "Box_1_7", "Box[4] Touch", "squre.plist"},
        {20, "Box_1_3", "Box[5] Touch", "squre.plist"},
        {20, "Box_1_5", "Box[6] Touch", "squre.plist"},
        {21, "Box_1_3", "Box[1] Touch", "squre.plist"},
        {21, "Box_1_4", "Box[2] Touch", "squre.plist"},
        {21, "Box_2_2", "Box[3] Touch", "squre.plist"},
        {21, "Box_3_2", "Box[4] Touch", "Tryangle.plist"},
        {21, "Box_3_4", "Box[5] Touch", "Tryangle.plist"},
        {21, "Box_3_3", "Box[6] Touch", "Tryangle.plist"},
        {.level = 22,
         .node = "Box_1_3",
         .line = "Box[1] Touch",
         .effect = "sequre.plist",
         .exit = BoxExit::ParkedLater,
         .parkAt = kFarPark},
        {.level = 22,
         .node = "Box_1_4",
         .line = "Box[2] Touch",
         .effect = "squre.plist",
         .exit = BoxExit::ParkedLater,
         .parkAt = kFarPark},
        {.level = 22,
         .node = "Box_1_5",
         .line = "Box[3] Touch",
         .effect = "squre.plist",
         .exit = BoxExit::ParkedLater,
         .parkAt = kFarPark},
        {.level = 22,
         .node = "Box_1_6",
         .line = "Box[4] Touch",
         .effect = "squre.plist",
         .exit = BoxExit::ParkedLater,
         .parkAt = kFarPark},
        {.level = 22,
         .node = "Box_2_2",
         .line = "Box[5] Touch",
         .effect = "squre.plist",
         .exit = BoxExit::ParkedLater,
         .parkAt = kFarPark},
        {.level = 22,
         .node = "Box_2_3",
         .line = "Box[6] Touch",
         .effect = "squre.plist",
         .exit = BoxExit::ParkedLater,
         .parkAt = kFarPark},
        {22, "Box_1_8", "Box[7] Touch", "squre.plist"},
        {.level = 22,
         .node = "Box_1_7",
         .line = "Box[8] Touch",
         .effect = "squre.plist",
         .exit = BoxExit::ParkedLater,
         .parkAt = kFarPark},
        {.level = 22,
         .node = "Box_2_9",
         .line = "Box[9] Touch",
         .effect = "squre.plist",
         .exit = BoxExit::ParkedLater,
         .parkAt = kFarPark},
        {.level = 22,
         .node = "Box_1_9",
         .line = "Box[10] Touch",
         .effect = "squre.plist",
         .exit = BoxExit::ParkedLater,
         .parkAt = kFarPark},
        {.level = 22,
         .node = "Box_1_10",
         .line = "Box[11] Touch",
         .effect = "squre.plist",
         .exit = BoxExit::ParkedLater,
         .parkAt = kFarPark},
        {23, "Box_1_3", "Box[1] Touch", "squre.plist"},
        {23, "Box_1_4", "Box[2] Touch", "squre.plist"},
        {23, "Box_2_2", "Box[3] Touch", "squre.plist"},
        {23, "Box_1_5", "Box[4] Touch", "squre.plist"},
        {23, "Box_1_6", "Box[5] Touch", "squre.plist"},
        {23, "Box_2_3", "Box[6] Touch", "squre.plist"},
        {23, "Box_2_4", "Box[7] Touch", "squre.plist"},
        {25, "Box_3_3", "Box[1] Touch", "Tryangle.plist"},
        {25, "Box_3_2", "Box[2] Touch", "Tryangle.plist"},
        {25, "Box_3_4", "Box[3] Touch", "Tryangle.plist"},
        {25, "Box_2_1", "Box[4] Touch", "Tryangle.plist"},
        {26, "Box_4", "Box[1] Touch", "squre.plist"},
        {26, "Box_2_4", "Box[2] Touch", "squre.plist"},
        {26, "Box_2_2", "Box[3] Touch", "squre.plist"},
        {26, "Box_1_5", "Box[4] Touch", "squre.plist"},
        {26, "Box_1_6", "Box[5] Touch", "recteangle.plist"},
        {26, "Box_1_3", "Box[6] Touch", "recteangle.plist"},
        {26, "Box_1_4", "Box[7] Touch", "recteangle.plist"},
        {28, "Box_1_2", "Box[1] Touch", "squre.plist"},
        {28, "Box_1_3", "Box[2] Touch", "squre.plist"},
        {28, "Box_1_4", "Box[3] Touch", "squre.plist"},
        {28, "Box_3_3", "Box[4] Touch", "squre.plist"},
        {28, "Box_3_2", "Box[5] Touch", "recteangle.plist"},
        {28, "Box_3_4", "Box[6] Touch", "recteangle.plist"},
        {28, "Box_2_2", "Box[7] Touch", "recteangle.plist"},
        {.level = 30,
         .node = "Box_1_3",
         .line = "Box[1] Touch",
         .effect = "squre.plist",
         .bombFirst = "Bomb"},
        {.level = 30,
         .node = "Box_1_4",
         .line = "Box[2] Touch",
         .effect = "squre.plist",
         .bombFirst = "Bomb"},
        {.level = 30,
         .node = "Box_2_2",
         .line = "Box[3] Touch",
         .effect = "squre.plist",
         .bombFirst = "Bomb"},
        {31, "Box_2_2", "Box[1] Touch", "squre.plist"},
        {31, "Box_2_1", "Box[2] Touch", "squre.plist"},
        {31, "Box_3_3", "Box[3] Touch", "Tryangle.plist"},
        {31, "Box_3_2", "Box[4] Touch", "Tryangle.plist"},
        {31, "Box_3_4", "Box[5] Touch", "Tryangle.plist"},
        {32, "Box_1_9", "Box[1] Touch", "squre.plist"},
        {32, "Box_1_4", "Box[2] Touch", "squre.plist"},
        {32, "Box_2_3", "Box[3] Touch", "squre.plist"},
        {33, "Box_3_1", "Box[1] Touch", "Tryangle.plist"},
        {33, "Box_1_3", "Box[2] Touch", "squre.plist"},
        {33, "Box_3_2", "Box[3] Touch", "Tryangle.plist"},
        {33, "Box_2_2", "Box[4] Touch", "squre.plist"},
        {33, "Box_4", "Box[5] Touch", "squre.plist"},
        {36, "Box_4", "Box[1] Touch", "squre.plist"},
        {36, "Box_1_4", "Box[2] Touch", "squre.plist"},
        {36, "Box_1_5", "Box[3] Touch", "squre.plist"},
        {36, "Box_2_2", "Box[4] Touch", "squre.plist"},
        {.level = 37,
         .node = "Box_2_7",
         .line = "Box[1] Touch",
         .effect = "Tryangle.plist",
         .onSmallScene = true},
        {.level = 37,
         .node = "Box_3_2",
         .line = "Box[2] Touch",
         .effect = "Tryangle.plist",
         .onSmallScene = true},
        {.level = 37,
         .node = "Box_2_6",
         .line = "Box[3] Touch",
         .effect = "Tryangle.plist",
         .onSmallScene = true},
        {.level = 37,
         .node = "Box_1_3",
         .line = "Box[4] Touch",
         .effect = "recteangle.plist",
         .onSmallScene = true},
        {.level = 37,
         .node = "Box_1_6",
         .line = "Box[5] Touch",
         .effect = "recteangle.plist",
         .onSmallScene = true},
        {.level = 37,
         .node = "Box_2_2",
         .line = "Box[6] Touch",
         .effect = "recteangle.plist",
         .opener = "ice_block",
         .onSmallScene = true},
        {.level = 38,
         .node = "Box_2_2",
         .line = "Box[1] Touch",
         .effect = "Tryangle.plist",
         .onSmallScene = true},
        {.level = 38,
         .node = "Box_3_1",
         .line = "Box[2] Touch",
         .effect = "Tryangle.plist",
         .onSmallScene = true},
        {.level = 38,
         .node = "Box_3_2",
         .line = "Box[3] Touch",
         .effect = "Tryangle.plist",
         .onSmallScene = true},
        {.level = 39,
         .node = "Box_3_1",
         .line = "Box[1] Touch",
         .effect = "squre.plist",
         .onSmallScene = true},
        {.level = 39,
         .node = "Box_3_2",
         .line = "Box[2] Touch",
         .effect = "squre.plist",
         .onSmallScene = true},
        {.level = 39,
         .node = "Box_2_2",
         .line = "Box[3] Touch",
         .effect = "squre.plist",
         .onSmallScene = true},
        {.level = 40,
         .node = "Box_2_6",
         .line = "Box[1] Touch",
         .effect = "squre.plist",
         .onSmallScene = true},
        {.level = 40,
         .node = "Box_1_6",
         .line = "Box[2] Touch",
         .effect = "squre.plist",
         .onSmallScene = true},
        {.level = 40,
         .node = "Box_2_2",
         .line = "Box[3] Touch",
         .effect = "squre.plist",
         .onSmallScene = true},
        {.level = 40,
         .node = "Box_1_3",
         .line = "Box[4] Touch",
         .effect = "squre.plist",
         .onSmallScene = true},
        {.level = 40,
         .node = "Box_1_4",
         .line = "Box[5] Touch",
         .effect = "squre.plist",
         .onSmallScene = true},
        {.level = 40,
         .node = "Box_2_5",
         .line = "Box[6] Touch",
         .effect = "squre.plist",
         .onSmallScene = true},
        {.level = 40,
         .node = "Box_1_5",
         .line = "Box[7] Touch",
         .effect = "squre.plist",
         .onSmallScene = true},
        {.level = 40,
         .node = "Box_2_3",
         .line = "Box[8] Touch",
         .effect = "squre.plist",
         .onSmallScene = true},
        {.level = 40,
         .node = "Box_3_2",
         .line = "Box[9] Touch",
         .effect = "squre.plist",
         .onSmallScene = true},
        {.level = 40,
         .node = "Box_3_3",
         .line = "Box[10] Touch",
         .effect = "squre.plist",
         .onSmallScene = true},
        {.level = 41,
         .node = "Box_2_7",
         .line = "Box[1] Touch",
         .effect = "squre.plist",
         .onSmallScene = true},
        {.level = 41,
         .node = "Box_1_9",
         .line = "Box[2] Touch",
         .effect = "squre.plist",
         .onSmallScene = true},
        {.level = 41,
         .node = "Box_1_10",
         .line = "Box[3] Touch",
         .effect = "squre.plist",
         .onSmallScene = true},
        {.level = 41,
         .node = "Box_2_8",
         .line = "Box[4] Touch",
         .effect = "squre.plist",
         .onSmallScene = true},
        {.level = 41,
         .node = "Box_1_3",
         .line = "Box[5] Touch",
         .effect = "squre.plist",
         .onSmallScene = true},
        {.level = 41,
         .node = "Box_1_8",
         .line = "Box[6] Touch",
         .effect = "squre.plist",
         .onSmallScene = true},
        {.level = 41,
         .node = "Box_2_6",
         .line = "Box[7] Touch",
         .effect = "squre.plist",
         .onSmallScene = true},
        {.level = 41,
         .node = "Box_2_5",
         .line = "Box[8] Touch",
         .effect = "squre.plist",
         .onSmallScene = true},
        {.level = 41,
         .node = "Box_2_2",
         .line = "Box[9] Touch",
         .effect = "squre.plist",
         .onSmallScene = true},
        {42, "Box_1_3", "Box[1] Touch", "squre.plist"},
        {42, "Box_1_2", "Box[2] Touch", "squre.plist"},
        {42, "Box_3_1", "Box[3] Touch", "squre.plist"},
        {42, "Box_2_2", "Box[4] Touch", "squre.plist"},
        {43, "Box_2_2", "Box[1] Touch", "recteangle.plist"},
        {43, "Box_2_21", "Box[2] Touch", "recteangle.plist"},
        {43, "Box_3_1", "Box[3] Touch", "recteangle.plist"},
        {43, "Box_2_1", "Box[4] Touch", "recteangle.plist"},
        {43, "Box_3_2", "Box[5] Touch", "recteangle.plist"},
        {43, "Box_2_22", "Box[6] Touch", "recteangle.plist"},
        {44, "Box_4", "Box[1] Touch", "Tryangle.plist"},
        {44, "Box_2_2", "Box[2] Touch", "Tryangle.plist"},
        {44, "Box_3_1", "Box[3] Touch", "Tryangle.plist"},
        {44, "Box_3_2", "Box[4] Touch", "recteangle.plist"},
        {45, "Box_1_1", "Box[1] Touch", "Tryangle.plist"},
        {45, "Box_1_2", "Box[2] Touch", "Tryangle.plist"},
        {45, "Box_1_3", "Box[3] Touch", "Tryangle.plist"},
        {45, "Box_1_4", "Box[4] Touch", "recteangle.plist"},
    };
    // The reference stays valid until static objects are destroyed at exit, so callers may keep
    // pointers to rows or to their fields.
    return cases;
}

// Lists one row per whistle with the node to find and the line that goes with it. Levels 1, 2, 9,
// 18, 20, 42 and 44 have no rows. The line doesn't identify a whistle: in level 10 both whistle1
// and whistle2 go with "Whistle1...", so a row has to be told apart by its node.
const std::vector<WhistleCase>& whistleCases()
{
    // The bare `true` values depend on the order of the struct's fields. Swapping two neighbouring
    // bool fields would still compile and would quietly change what these rows mean, above all in
    // level 6, where the rows carry two of them. The rows for levels 37 to 41 name their fields
    // because they set `onSmallScene`, which they could otherwise reach only by spelling out the
    // fields before it. In levels 37 to 40 one whistle of the two sets `costsStar`; in level 41
    // none of the three does.
    static const std::vector<WhistleCase> cases = {
        {3, "whistle", "Whistle..."},
        {4, "whistle", "Whistle..."},
        {5, "whistle", "Whistle[1]...", true},
        {5, "whistle1", "Whistle[2]..."},
        {6, "whistle1", "Whistle[1]...", true, true},
        {6, "whistle2", "Whistle[2]...", false, true},
        {6, "whistle", "Whistle[3]...", false, true},
        {7, "whistle", "Whistle...", true},
        {7, "whistle1", "Whistle1..."},
        {8, "whistle", "Whistle...", true},
        {8, "whistle1", "Whistle1..."},
        {10, "whistle1", "Whistle1..."},
        {10, "whistle2", "Whistle1..."},
        {10, "whistle3", "Whistle2..."},
        {11, "whistle2", "Whistle1..."},
        {11, "whistle3", "Whistle2..."},
        {11, "whistle4", "Whistle3..."},
        {12, "whistle2", "Whistle1..."},
        {12, "whistle3", "Whistle2..."},
        {12, "whistle4", "Whistle3..."},
        {13, "whistle1", "Whistle..."},
        {13, "whistle2", "Whistle1..."},
        {14, "whistle2", "Whistle...", true},
        {14, "whistle3", "Whistle1..."},
        {15, "whistle2", "Whistle...", true},
        {15, "whistle3", "Whistle1..."},
        {16, "whistle2", "Whistle...", true},
        {16, "whistle3", "Whistle1..."},
        {17, "whistle1", "Whistle...", true},
        {17, "whistle2", "Whistle1..."},
        {17, "whistle3", "Whistle1..."},
        {19, "whistle1", "Whistle...", true},
        {19, "whistle2", "Whistle1..."},
        {21, "whistle2", "Whistle...", true},
        {21, "whistle3", "Whistle1..."},
        {22, "whistle2", "Whistle...", true},
        {22, "whistle3", "Whistle1..."},
        {22, "whistle4", "Whistle1..."},
        {23, "whistle2", "Whistle...", true},
        {23, "whistle3", "Whistle1..."},
        {24, "whistle2", "Whistle...", true},
        {25, "whistle2", "Whistle...", true},
        {26, "whistle2", "Whistle...", true},
        {26, "whistle3", "Whistle1..."},
        {27, "whistle3", "Whistle...", true},
        {27, "whistle4", "Whistle1..."},
        {28, "whistle2", "Whistle...", true},
        {28, "whistle3", "Whistle1..."},
        {29, "whistle2", "Whistle...", true},
        {29, "whistle3", "Whistle1..."},
        {29, "whistle4", "Whistle2..."},
        {30, "whistle2", "Whistle...", true},
        {30, "whistle3", "Whistle1..."},
        {31, "whistle2", "Whistle...", true},
        {31, "whistle3", "Whistle1..."},
        {31, "whistle4", "Whistle1..."},
        {32, "whistle2", "Whistle..."},
        {32, "whistle1", "Whistle1..."},
        {33, "whistle2", "Whistle...", true},
        {33, "whistle3", "Whistle1..."},
        {34, "whistle2", "Whistle...", true},
        {34, "whistle3", "Whistle1..."},
        {35, "whistle2", "Whistle...", true},
        {36, "whistle2", "Whistle...", true},
        {36, "whistle3", "Whistle1..."},
        {.level = 37, .node = "whistle2", .line = "Whistle...", .costsStar = true, .onSmallScene = true},
        {.level = 37, .node = "whistle3", .line = "Whistle1...", .onSmallScene = true},
        {.level = 38, .node = "whistle2", .line = "Whistle...", .costsStar = true, .onSmallScene = true},
        {.level = 38, .node = "whistle3", .line = "Whistle...", .onSmallScene = true},
        {.level = 39, .node = "whistle2", .line = "Whistle...", .costsStar = true, .onSmallScene = true},
        {.level = 39, .node = "whistle3", .line = "Whistle1...", .onSmallScene = true},
        {.level = 40, .node = "whistle3", .line = "Whistle...", .costsStar = true, .onSmallScene = true},
        {.level = 40, .node = "whistle4", .line = "Whistle1...", .onSmallScene = true},
        {.level = 41, .node = "whistle2", .line = "Whistle1...", .onSmallScene = true},
        {.level = 41, .node = "whistle3", .line = "Whistle2...", .onSmallScene = true},
        {.level = 41, .node = "whistle4", .line = "Whistle3...", .onSmallScene = true},
        {43, "whistle2", "Whistle...", true},
        {43, "whistle3", "Whistle1..."},
        {45, "whistle1", "Whistle...", true},
        {45, "whistle2", "Whistle1..."},
        {45, "whistle3", "Whistle1..."},
    };
    // Rows are handed out in the order written, by level and then as listed, not sorted by node:
    // level 6 ends with plain "whistle".
    return cases;
}

// Holds exactly one row for each level from 4 to 45, which is why its rows are named by level
// alone. A second row for a level would need caseName(const GoalCase&) to add something more.
// Levels 1 to 3 are not covered.
const std::vector<GoalCase>& goalCases()
{
    // The labels are literal text and can't be made from the level number: a zero leads below 10
    // ("07"), levels 10 to 20 are plain ("13"), and from 21 on a space parts the digits ("2 1").
    // Levels 4, 5 and 6 switch off both dim fields, and 4 and 6 also `resetsFlags`. Level 10
    // switches off `celebration` and `fallTest`, level 13 sets `flagResetAfter` to 0.1, and levels
    // 29 and 30 set `logsCounters`.
    static const std::vector<GoalCase> cases = {
        {.level = 4,
         .net = "Net_2_2",
         .doneAt = {530.0f, 470.0f},
         .label = "04",
         .completeDim = false,
         .pauseDim = false,
         .resetsFlags = false},
        {.level = 5,
         .net = "Net_2_2",
         .doneAt = {362.0f, 333.0f},
         .label = "05",
         .completeDim = false,
         .pauseDim = false},
        {.level = 6,
         .net = "Net_1_2",
         .doneAt = {109.0f, 675.0f},
         .label = "06",
         .effectZ = 100,
         .completeDim = false,
         .pauseDim = false,
         .resetsFlags = false},
        {7, "Net_1_2", {80.0f, 300.0f}, "07"},
        {8, "Net_1_2", {260.0f, 490.0f}, "08"},
        {9, "Net_1_2", {193.0f, 717.0f}, "09"},
        {.level = 10,
         .net = "Net_2_2",
         .doneAt = {503.0f, 256.0f},
         .label = "10",
         .celebration = false,
         .fallTest = false},
        {11, "Net_1_2", {80.0f, 300.0f}, "11"},
        {12, "Net_2_2", {559.0f, 286.0f}, "12"},
        {.level = 13, .net = "Net_1_2", .doneAt = {229.0f, 516.0f}, .label = "13", .flagResetAfter = 0.1f},
        {14, "Net_2_2", {389.0f, 215.0f}, "14"},
        {15, "Net_1_2", {80.0f, 300.0f}, "15"},
        {16, "Net_2_2", {475.0f, 175.0f}, "16"},
        {17, "Net_1_2", {90.0f, 290.0f}, "17"},
        {18, "Net_2_2", {365.0f, 200.0f}, "18"},
        {19, "Net_2_3", {501.0f, 249.0f}, "19"},
        {20, "Net_1_2", {277.0f, 550.0f}, "20"},
        {21, "Net_1_2", {410.0f, 200.0f}, "2 1"},
        {22, "Net_1_2", {112.0f, 220.0f}, "2 2"},
        {23, "Net_2_2", {538.0f, 237.0f}, "2 3"},
        {24, "Net_2_2", {403.0f, 342.0f}, "2 4"},
        {25, "Net_1_2", {295.0f, 670.0f}, "2 5"},
        {26, "Net_1_3", {58.0f, 501.0f}, "2 6"},
        {27, "Net_1_3", {105.0f, 241.0f}, "2 7"},
        {28, "Net_1_2", {141.0f, 205.0f}, "2 8"},
        {.level = 29, .net = "Net_1_3", .doneAt = {116.0f, 205.0f}, .label = "2 9", .logsCounters = true},
        {.level = 30, .net = "Net_2_2", .doneAt = {560.0f, 211.0f}, .label = "3 0", .logsCounters = true},
        {31, "Net_2_2", {554.0f, 191.0f}, "3 1"},
        {32, "Net_1_2", {164.0f, 512.0f}, "3 2"},
        {33, "Net_1_3", {94.0f, 237.0f}, "3 3"},
        {34, "Net_2_2", {539.0f, 231.0f}, "3 4"},
        {35, "Net_2_2", {503.0f, 256.0f}, "3 5"},
        {36, "Net_2_2", {537.0f, 219.0f}, "3 6"},
        {37, "Net_2_2", {365.0f, 200.0f}, "3 7"},
        {38, "Net_1_3", {402.0f, 507.0f}, "3 8"},
        {39, "Net_1_3", {121.0f, 223.0f}, "3 9"},
        {40, "Net_1_2", {80.0f, 300.0f}, "4 0"},
        {41, "Net_1_3", {98.0f, 221.0f}, "4 1"},
        {42, "Net_1_3", {305.0f, 735.0f}, "4 2"},
        {43, "Net_1_2", {80.0f, 300.0f}, "4 3"},
        {44, "Net_2_2", {365.0f, 200.0f}, "4 4"},
        {45, "Net_1_2", {90.0f, 290.0f}, "4 5"},
    };
    // No range helper fills this table, so a level added to the game gets no goal row until one is
    // written above.
    return cases;
}

// Lists the blasts, with the bodies each one pushes and the boxes it clears. A level may have
// several rows, for several bombs or for the same bomb in a different order, so a row is known by
// its level, its bomb and the bomb it comes after.
const std::vector<BombCase>& bombCases()
{
    // Level 43 needs four rows because order matters there: Bomb alone pushes the ball by {0, 0}
    // but by {-5, 0} after Bomb1, while Bomb1 pushes by {5, 12} either way. Levels 4 and 8 spell
    // out By::Force for each push, and the other rows leave that field at its default, so their
    // numbers are not to be compared directly with 350 or 550. A push of {0, 0} is still a listed
    // push, not the same as an empty list. Level 44 alone sets `usedValue`, to 2 for Bomb1.
    static const std::vector<BombCase> cases = {
        {4, "Bomb", {{"Ball", {350.0f, 0.0f}, By::Force}}, {"Box_1_2"}},
        {8,
         "Bomb",
         {{"Box_2_6", {0.0f, 350.0f}, By::Force},
          {"Box_2_7", {0.0f, 550.0f}, By::Force},
          {"Ball", {50.0f, 0.0f}, By::Force}}},
        {9, "Bomb", {{"Ball", {-5.0f, 20.0f}}}},
        {.level = 16,
         .bomb = "Bomb",
         .pushes = {{"Ball", {-5.0f, 0.0f}}},
         .clears = {"Box_1_7"},
         .armedBy = "Box_1_7"},
        {.level = 18,
         .bomb = "Bomb",
         .pushes = {{"Ball", {0.0f, 0.0f}}},
         .clears = {"Box_2_10"},
         .armedBy = "Box_2_9"},
        {19, "Bomb", {{"Ball", {-70.0f, -50.0f}}}},
        {.level = 24,
         .bomb = "Bomb",
         .pushes = {{"Box_2_4", {0.0f, 3.0f}}, {"Ball", {-1.0f, 4.0f}}},
         .usedFlag = "bomb_Used"},
        {27, "Bomb1", {{"Box_2_4", {-1.0f, 1.0f}}}},
        {28, "Bomb", {{"Ball", {-5.0f, 0.0f}}}},
        {29, "Bomb", {{"Ball", {-3.0f, 0.0f}}}},
        {30, "Bomb", {{"Ball", {0.0f, 0.0f}}}, {"Box_2_11", "Box_2_10", "Box_2_12"}},
        {31, "Bomb", {{"Ball", {-7.0f, 8.0f}}}},
        {31, "Bomb2", {{"Ball", {5.0f, 0.0f}}}, {}, "Bomb", true},
        {.level = 32, .bomb = "Bomb", .pushes = {{"Bomb1", {3.0f, 0.0f}}}, .usedFlag = "bomb_Used"},
        {.level = 32,
         .bomb = "Bomb1",
         .pushes = {{"Ball", {-3.0f, 0.0f}}},
         .clears = {"Box_2_11"},
         .after = "Bomb",
         .waitsForIt = true,
         .usedFlag = "bomb1_Used"},
        {42, "Bomb", {{"Ball", {-5.0f, 30.0f}}}},
        {43, "Bomb1", {{"Ball", {5.0f, 12.0f}}}},
        {43, "Bomb", {{"Ball", {0.0f, 0.0f}}}},
        {43, "Bomb", {{"Ball", {-5.0f, 0.0f}}}, {}, "Bomb1"},
        {43, "Bomb1", {{"Ball", {5.0f, 12.0f}}}, {}, "Bomb"},
        {.level = 44,
         .bomb = "Bomb",
         .pushes = {{"Ball", {0.0f, 0.0f}}},
         .clears = {"Box_2_10"},
         .usedFlag = "bomb_Used"},
        {.level = 44,
         .bomb = "Bomb1",
         .pushes = {{"Ball", {0.0f, 0.0f}}},
         .clears = {"Box_2_11", "Box_2_13"},
         .usedFlag = "bomb1_Used",
         .usedValue = 2},
    };
    // Where a positional row has a bomb to come after but clears nothing, it passes an empty {}
    // for the cleared boxes, because a positional field can't be skipped.
    return cases;
}

// Lists one row per fan, pairing the node that is touched with the image node, the push and the
// flag that belong to that fan. In levels 20 and 25 both are the same node. The touched node is
// unique within its level and serves as the row's name.
const std::vector<FanCase>& fanCases()
{
    // Flags don't follow the numbers in the node names, so take them from the row: in level 17,
    // Fen_Back2 goes with Fen_img_3 and fan_On1. Level 45 has the same four pairs and pushes as
    // level 17, but its flags are spelled fan1_On to fan4_On and its pushes come at every
    // switch-on. Rows that name no flag use the field's default. Levels 38, 40 and 41 clear both
    // `blows` and `offStopsEffects`, and level 35 needs its bomb first, through `after`.
    static const std::vector<FanCase> cases = {
        {10, "Fen_Frent", "Fen_img_1", {1.0f, 0.0f}},
        {.level = 11,
         .touch = "Fen_Back",
         .image = "Fen_img_1",
         .push = {5.0f, 0.0f},
         .tapSound = TapSoundAt::Before,
         .logsTouch = true},
        {.level = 11,
         .touch = "Fen_Back1",
         .image = "Fen_img_2",
         .push = {3.0f, 1.0f},
         .onFlag = "fan2_On",
         .tapSound = TapSoundAt::After,
         .logsTouch = true},
        {14, "Fen_Frent", "Fen_img_1", {3.0f, 0.0f}},
        {15, "Fen_Frent", "Fen_img_1", {-1.0f, 0.0f}}, // -scale_X on the test screen
        {17, "Fen_Back2", "Fen_img_3", {3.0f, 0.0f}, "fan_On1"},
        {17, "Fen_Back", "Fen_img_1", {-3.0f, 0.0f}, "fan_On2"},
        {17, "Fen_Back3", "Fen_img_4", {3.0f, 0.0f}, "fan_On3"},
        {17, "Fen_Back1", "Fen_img_2", {-3.0f, 0.0f}, "fan_On4"},
        {19, "Fen_Back", "Fen_img_1", {7.0f, 0.0f}},
        {20, "Fen_img_4", "Fen_img_4", {-3.0f, 15.0f}, "fan_On1"},
        {20, "Fen_img_5", "Fen_img_5", {3.0f, 10.0f}, "fan_On2"},
        {25, "Fen_img_1", "Fen_img_1", {-1.0f, 20.0f}},
        {29, "Fen_Frent", "Fen_img_1", {-3.0f, 0.0f}},
        {29, "Fen_Frent1", "Fen_img_2", {3.0f, 0.0f}, "fan1_On"},
        {.level = 35,
         .touch = "Fen_Frent",
         .image = "Fen_img_1",
         .push = {2.0f, 0.0f},
         .pushes = FanPushAt::AtEverySwitchOn,
         .after = "Bomb"},
        {.level = 38,
         .touch = "Fen_Frent",
         .image = "Fen_img_1",
         .push = {5.0f, 7.0f},
         .pushes = FanPushAt::AtEverySwitchOn,
         .blows = false,
         .offStopsEffects = false},
        {.level = 40,
         .touch = "Fen_Back1",
         .image = "Fen_img_2",
         .push = {-3.0f, 0.0f},
         .blows = false,
         .offStopsEffects = false},
        {.level = 41,
         .touch = "Fen_Frent1",
         .image = "Fen_img_2",
         .push = {-3.0f, 0.0f},
         .tapSound = TapSoundAt::Before,
         .blows = false,
         .offStopsEffects = false},
        {.level = 43,
         .touch = "Fen_Frent",
         .image = "Fen_img_1",
         .push = {0.0f, 0.0f},
         .pushes = FanPushAt::AtEverySwitchOn},
        {45, "Fen_Back2", "Fen_img_3", {3.0f, 0.0f}, "fan1_On", FanPushAt::AtEverySwitchOn},
        {45, "Fen_Back", "Fen_img_1", {-3.0f, 0.0f}, "fan2_On", FanPushAt::AtEverySwitchOn},
        {45, "Fen_Back3", "Fen_img_4", {3.0f, 0.0f}, "fan3_On", FanPushAt::AtEverySwitchOn},
        {45, "Fen_Back1", "Fen_img_2", {-3.0f, 0.0f}, "fan4_On", FanPushAt::AtEverySwitchOn},
    };
    // Levels with several fans appear once per fan, so the number of rows is not the number of
    // levels with fans.
    return cases;
}

// Covers levels 2 to 45 with one row each; level 1 is left out. Only the levels that deviate are
// written down, and the rest come from the struct's defaults, so changing a default in ReplayCase
// changes the expectation for all levels not listed here.
const std::vector<ReplayCase>& replayCases()
{
    // The row type has to be given in angle brackets, because the compiler can't deduce it from a
    // braced list. Levels 4 to 15 clear `restoresHud`. Levels 19, 20, 23 and 25 set `soundFirst`,
    // and 19 also sets its own `fade` of 1.0. Levels 2 and 3 are in the common form, as are 16 to
    // 18 and the later levels not named.
    static const std::vector<ReplayCase> cases =
        inTheCommonForm<ReplayCase>(2, 45,
                                    {{.level = 4, .restoresHud = false},
                                     {.level = 5, .restoresHud = false},
                                     {.level = 6, .restoresHud = false},
                                     {.level = 7, .restoresHud = false},
                                     {.level = 8, .restoresHud = false},
                                     {.level = 9, .restoresHud = false},
                                     {.level = 10, .restoresHud = false},
                                     {.level = 11, .restoresHud = false},
                                     {.level = 12, .restoresHud = false},
                                     {.level = 13, .restoresHud = false},
                                     {.level = 14, .restoresHud = false},
                                     {.level = 15, .restoresHud = false},
                                     {.level = 19, .fade = 1.0f, .soundFirst = true},
                                     {.level = 20, .soundFirst = true},
                                     {.level = 23, .soundFirst = true},
                                     {.level = 25, .soundFirst = true}});
    // The braced rows passed in are gone by now; what is returned are the copies held in the
    // static vector.
    return cases;
}

// Lists taps made at a node while a panel is up, and what such a tap reaches. Levels 2 to 45 are
// all present, with level 2 twice: once in the plain form and once with `failedPanel` set. Apart
// from that pair, a level has a single sample node, not all of its boxes.
const std::vector<UnderPanelCase>& underPanelCases()
{
    using Tap = UnderPanelTap;
    // The sample repeats data from the other tables and must change with them: the level 22 row
    // has Box_1_4 with "Box[2] Touch" and a later parking, as in boxCases, and level 17 has
    // Fen_Back2 with fan_On1, as in fanCases. Levels 27 and 29 have no rows in boxCases, so their
    // line and exit stand only here. Rows for fans (10, 14, 17) and bombs (24, 30, 34, 35) give no
    // line. Levels 6, 8 and 9 set their own `at`.
    static const std::vector<UnderPanelCase> cases = {
        // Regression: taps under the pause or the failed panel of level 2 tapped its boxes and
        // played their sounds.
        {.level = 2, .node = "Box_1_3", .reaches = Tap::Nothing},
        {.level = 2, .node = "Box_1_3", .reaches = Tap::Nothing, .failedPanel = true},
        {.level = 3, .node = "Box_1_3", .reaches = Tap::Nothing},
        {.level = 4, .node = "Box_1_2", .line = "Box Touch", .exit = BoxExit::AtOnce},
        {5, "Box_1_4", "Box[1] Touch"},
        {.level = 6,
         .node = "Box_3_1",
         .line = "Box[1] Touch",
         .exit = BoxExit::ParkedLater,
         .delay = 0.3f,
         .at = {300.0f, 425.0f}},
        {7, "Box_3_1", "Box[1] Touch"},
        {.level = 8, .node = "Box_3_1", .line = "Box[1] Touch", .at = {300.0f, 485.0f}},
        {.level = 9, .node = "Box_1_3", .line = "Box[1] Touch", .at = {300.0f, 500.0f}},
        {.level = 10, .node = "Fen_Frent", .reaches = Tap::Fan},
        {11, "Box_3_3", "Box[1] Touch"},
        {12, "Box_1_3", "Box[1] Touch"},
        {13, "Box_1_3", "Box[1] Touch"},
        {.level = 14, .node = "Fen_Frent", .reaches = Tap::Fan},
        {15, "Box_2_1", "Box[1] Touch"},
        {16, "Box_1_3", "Box[1] Touch"},
        {.level = 17, .node = "Fen_Back2", .reaches = Tap::Fan, .fanFlag = "fan_On1"},
        {18, "Box_4", "Box[1] Touch"},
        {19, "Box_2_2", "Box[1] Touch"},
        {20, "Box_2_9", "Box[1] Touch"},
        {21, "Box_1_3", "Box[1] Touch"},
        {.level = 22, .node = "Box_1_4", .line = "Box[2] Touch", .exit = BoxExit::ParkedLater},
        {23, "Box_1_3", "Box[1] Touch"},
        {.level = 24, .node = "Bomb", .reaches = Tap::Bomb},
        {25, "Box_3_3", "Box[1] Touch"},
        {26, "Box_4", "Box[1] Touch"},
        {.level = 27, .node = "Box_3_2", .line = "Box[4] Touch", .exit = BoxExit::ParkedLater},
        {28, "Box_1_2", "Box[1] Touch"},
        {.level = 29, .node = "Box_2_2", .line = "Box[1] Touch", .exit = BoxExit::AtOnce},
        {.level = 30, .node = "Bomb", .reaches = Tap::Bomb},
        {31, "Box_2_2", "Box[1] Touch"},
        {32, "Box_1_9", "Box[1] Touch"},
        {33, "Box_3_1", "Box[1] Touch"},
        {.level = 34, .node = "Bomb1", .reaches = Tap::Bomb},
        {.level = 35, .node = "Bomb", .reaches = Tap::Bomb},
        {36, "Box_4", "Box[1] Touch"},
        {.level = 37, .node = "Box_2_7", .line = "Box[1] Touch", .onSmallScene = true},
        {.level = 38, .node = "Box_2_2", .line = "Box[1] Touch", .onSmallScene = true},
        {.level = 39, .node = "Box_3_1", .line = "Box[1] Touch", .onSmallScene = true},
        {.level = 40, .node = "Box_2_6", .line = "Box[1] Touch", .onSmallScene = true},
        {.level = 41, .node = "Box_2_7", .line = "Box[1] Touch", .onSmallScene = true},
        {42, "Box_1_2", "Box[2] Touch"},
        {43, "Box_2_2", "Box[1] Touch"},
        {44, "Box_4", "Box[1] Touch"},
        {45, "Box_1_1", "Box[1] Touch"},
    };
    // The two level 2 rows share level and node and differ only in `failedPanel`, so a lookup by
    // level and node alone would find just the first of them.
    return cases;
}

// Lists, for each level from 1 to 45, the things to try once the goal is reached: a box, a fan, a
// bomb or several of these in one row. A null pointer means that kind is not tried. At least one
// of the three must be set, since the row's name is taken from the first that is.
const std::vector<AfterGoalCase>& afterGoalCases()
{
    // Level 11 takes two rows because a row holds one fan and one flag: the first tries Box_3_3
    // with Fen_Back, the second only Fen_Back1 with fan2_On. `boxTaken` is set for levels 1, 4 and
    // 6, and `bombTaken` for 4 and 27. Levels 11 (first row), 25 and 45 set `fanOnBefore`. In
    // levels with more fans, such as 17 and 45, one fan stands for the rest.
    static const std::vector<AfterGoalCase> cases = {
        {.level = 1, .box = "Box_1_3", .boxTaken = true},
        {.level = 2, .box = "Box_1_3", .onSmallScene = true},
        {3, "Box_1_3"},
        {.level = 4, .box = "Box_1_2", .bomb = "Bomb", .boxTaken = true, .bombTaken = true},
        {5, "Box_1_4"},
        {.level = 6, .box = "Box_3_1", .boxTaken = true},
        {7, "Box_3_1"},
        {8, "Box_3_1"},
        {.level = 9, .box = "Box_1_3", .bomb = "Bomb"},
        {.level = 10, .box = nullptr, .fan = "Fen_Frent"},
        {.level = 11, .box = "Box_3_3", .fan = "Fen_Back", .fanOnBefore = true},
        {.level = 11, .box = nullptr, .fan = "Fen_Back1", .fanFlag = "fan2_On"},
        {12, "Box_1_3"},
        {13, "Box_1_3"},
        {.level = 14, .box = nullptr, .fan = "Fen_Frent"},
        {15, "Box_2_1", "Fen_Frent"},
        {16, "Box_1_3"},
        {.level = 17, .box = nullptr, .fan = "Fen_Back2", .fanFlag = "fan_On1"},
        {18, "Box_4"},
        {.level = 19, .box = "Box_2_2", .fan = "Fen_Back", .bomb = "Bomb"},
        {.level = 20, .box = "Box_2_9", .fan = "Fen_img_4", .fanFlag = "fan_On1"},
        {21, "Box_1_3"},
        {22, "Box_1_3"},
        {23, "Box_1_3"},
        {.level = 24, .box = nullptr, .bomb = "Bomb"},
        {.level = 25, .box = "Box_3_3", .fan = "Fen_img_1", .fanOnBefore = true},
        {26, "Box_4"},
        {.level = 27, .box = "Box_3_2", .bomb = "Bomb1", .bombTaken = true},
        {.level = 28, .box = "Box_1_2", .bomb = "Bomb"},
        {29, "Box_2_2", "Fen_Frent"},
        {30, "Box_1_3"},
        {31, "Box_2_2"},
        {32, "Box_1_9"},
        {33, "Box_3_1"},
        {.level = 34, .box = nullptr, .bomb = "Bomb1"},
        {.level = 35, .box = nullptr, .fan = "Fen_Frent", .bomb = "Bomb"},
        {36, "Box_4"},
        {37, "Box_2_7"},
        {38, "Box_2_2", "Fen_Frent"},
        {39, "Box_3_1"},
        {40, "Box_2_6", "Fen_Back1"},
        {41, "Box_2_7", "Fen_Frent1"},
        {.level = 42, .box = "Box_1_3", .bomb = "Bomb"},
        {43, "Box_2_2", "Fen_Frent"},
        {44, "Box_4"},
        {.level = 45, .box = "Box_1_1", .fan = "Fen_Back2", .fanFlag = "fan1_On", .fanOnBefore = true},
    };
    // Rows with a null box are part of the table (levels 10, 11, 14, 17, 24, 34 and 35), so a user
    // of it has to test `box` before reading it.
    return cases;
}

// One row for each level from 1 to 45, telling which of the home and map buttons logs a line. A
// level left in the common form is still a row, so it is checked for the default outcome rather
// than skipped.
const std::vector<ButtonLineCase>& buttonLineCases()
{
    // Level 1 sets only `homeLogs`, level 7 only `mapLogs`, and level 29 both. As a listed row
    // replaces the common one, level 29 has to name both fields in the same row; a second row for
    // 29 would be ignored.
    static const std::vector<ButtonLineCase> cases =
        inTheCommonForm<ButtonLineCase>(1, 45,
                                        {{.level = 1, .homeLogs = true},
                                         {.level = 7, .mapLogs = true},
                                         {.level = 29, .homeLogs = true, .mapLogs = true}});
    return cases;
}

// One row for each level from 1 to 45, with two independent settings: whether the raw location
// counts at the end of a touch, and whether the level runs on the small scene.
const std::vector<TouchEndedCase>& touchEndedCases()
{
    // Level 39 is the one that sets both fields. Levels 28 and 32 set only `rawLocation`, and 37,
    // 38, 40 and 41 only `onSmallScene`. The small-scene levels 37 to 41 are marked in several
    // tables of this file, so a change to that group has to be made in each of them.
    static const std::vector<TouchEndedCase> cases =
        inTheCommonForm<TouchEndedCase>(1, 45,
                                        {{.level = 28, .rawLocation = true},
                                         {.level = 32, .rawLocation = true},
                                         {.level = 37, .onSmallScene = true},
                                         {.level = 38, .onSmallScene = true},
                                         {.level = 39, .rawLocation = true, .onSmallScene = true},
                                         {.level = 40, .onSmallScene = true},
                                         {.level = 41, .onSmallScene = true}});
    return cases;
}

// Holds one row for each of the eight levels 6, 8, 13, 18, 26, 28, 32 and 44. The level alone
// names a row, so a second ring in one level would need a longer name.
const std::vector<RingCase>& ringCases()
{
    // The `square` and `wide` entries differ in one of two ways. Levels 8, 13, 18, 28 and 32 keep
    // the same two vectors and double the last number, as 0.8 and 1.6 in level 13. Levels 6, 26
    // and 44 keep the last number and change the vectors instead, as {0.8, 0.8} and {1.6, 0.8} in
    // level 6. Levels 18 and 44 give a `ringNode` and no marker here; their marker rows are in
    // markerCases. Only 28 and 32 set `jumpAfter`.
    static const std::vector<RingCase> cases = {
        {.level = 6,
         .markerAt = {350.0f, 115.0f},
         .markerScale = {0.5f, 0.5f},
         .exitAt = {500.0f, 730.0f},
         .square = {{0.3f, 0.3f}, {0.8f, 0.8f}, 0.5f},
         .wide = {{0.6f, 0.3f}, {1.6f, 0.8f}, 0.5f},
         .once = true},
        {.level = 8,
         .markerAt = {150.0f, 200.0f},
         .markerScale = {0.5f, 0.5f},
         .exitAt = {500.0f, 550.0f},
         .square = {{0.3f, 0.3f}, {0.8f, 0.8f}, 0.5f},
         .wide = {{0.3f, 0.3f}, {0.8f, 0.8f}, 1.0f}},
        {.level = 13,
         .markerAt = {750.0f, 111.0f},
         .markerScale = {0.5f, 0.5f},
         .exitAt = {500.0f, 630.0f},
         .square = {{0.3f, 0.3f}, {0.8f, 0.8f}, 0.8f},
         .wide = {{0.3f, 0.3f}, {0.8f, 0.8f}, 1.6f},
         .once = true},
        {.level = 18,
         .exitAt = {85.0f, 555.0f},
         .square = {{0.3f, 0.3f}, {0.8f, 0.8f}, 0.5f},
         .wide = {{0.3f, 0.3f}, {0.8f, 0.8f}, 1.0f},
         .ringNode = "Crical_Img1"},
        {.level = 26,
         .markerAt = {140.0f, 280.0f},
         .markerScale = {0.5f, 0.5f},
         .exitAt = {250.0f, 635.0f},
         .square = {{0.3f, 0.3f}, {0.8f, 0.8f}, 0.3f},
         .wide = {{0.6f, 0.6f}, {1.6f, 0.8f}, 0.3f},
         .once = true},
        {.level = 28,
         .markerAt = {700.0f, 610.0f},
         .markerScale = {0.4f, 0.5f},
         .exitAt = {500.0f, 280.0f},
         .square = {{0.3f, 0.3f}, {0.8f, 0.8f}, 0.8f},
         .wide = {{0.3f, 0.3f}, {0.8f, 0.8f}, 1.6f},
         .jumpAfter = 0.7f,
         .once = true},
        {.level = 32,
         .markerAt = {700.0f, 120.0f},
         .markerScale = {0.4f, 0.5f},
         .exitAt = {600.0f, 650.0f},
         .square = {{0.3f, 0.3f}, {0.8f, 0.8f}, 0.8f},
         .wide = {{0.3f, 0.3f}, {0.8f, 0.8f}, 1.6f},
         .jumpAfter = 0.7f,
         .once = true},
        {.level = 44,
         .exitAt = {85.0f, 555.0f},
         .square = {{0.3f, 0.3f}, {0.8f, 0.8f}, 0.5f},
         .wide = {{0.3f, 0.3f}, {1.6f, 0.8f}, 0.5f},
         .ringNode = "Crical_Img1"},
    };
    // Field values left out of a row, such as `once` in levels 8, 18 and 44, are those of the
    // struct's own defaults.
    return cases;
}

// Lists markers by level, position and scale. A level may have more than one, so the position is
// part of what identifies a row. Level 8 is split between two tables: the marker at {430, 490} is
// here, the one at {150, 200} in ringCases.
const std::vector<MarkerCase>& markerCases()
{
    // Level 24 is the only level with two rows, and both carry 2 as the last value, where the
    // other rows leave that field at its default. Levels 18, 33, 34 and 44 share position and
    // scale, and only the level tells them apart.
    static const std::vector<MarkerCase> cases = {
        {4, {600.0f, 345.0f}, {1.0f, 1.0f}},     {8, {430.0f, 490.0f}, {0.5f, 0.5f}},
        {18, {630.0f, 280.0f}, {0.5f, 0.5f}},    {24, {150.0f, 200.0f}, {0.5f, 0.5f}, 2},
        {24, {430.0f, 490.0f}, {0.5f, 0.5f}, 2}, {33, {630.0f, 280.0f}, {0.5f, 0.5f}},
        {34, {630.0f, 280.0f}, {0.5f, 0.5f}},    {44, {630.0f, 280.0f}, {0.5f, 0.5f}},
    };
    return cases;
}

// Holds one row for each level from 1 to 45, written out by hand rather than filled in by
// inTheCommonForm. A level without a row here would simply not be checked, so a new one needs its
// own entry even if it behaves in the common way.
const std::vector<FallCase>& fallCases()
{
    // Levels 1 and 10 are the two with `fails` cleared, and they leave `hudOffAtOnce` alone.
    // Levels 2 to 9, 11 to 15 and 37 to 45 set `hudOffAtOnce`, while 16 to 36 are in the common
    // form. The small scene applies to levels 1 to 3 and 37 to 41.
    static const std::vector<FallCase> cases = {
        {.level = 1, .fails = false, .onSmallScene = true},
        {.level = 2, .hudOffAtOnce = true, .onSmallScene = true},
        {.level = 3, .hudOffAtOnce = true, .onSmallScene = true},
        {.level = 4, .hudOffAtOnce = true},
        {.level = 5, .hudOffAtOnce = true},
        {.level = 6, .hudOffAtOnce = true},
        {.level = 7, .hudOffAtOnce = true},
        {.level = 8, .hudOffAtOnce = true},
        {.level = 9, .hudOffAtOnce = true},
        {.level = 10, .fails = false},
        {.level = 11, .hudOffAtOnce = true},
        {.level = 12, .hudOffAtOnce = true},
        {.level = 13, .hudOffAtOnce = true},
        {.level = 14, .hudOffAtOnce = true},
        {.level = 15, .hudOffAtOnce = true},
        {16},
        {17},
        {18},
        {19},
        {20},
        {21},
        {22},
        {23},
        {24},
        {25},
        {26},
        {27},
        {28},
        {29},
        {30},
        {31},
        {32},
        {33},
        {34},
        {35},
        {36},
        {.level = 37, .hudOffAtOnce = true, .onSmallScene = true},
        {.level = 38, .hudOffAtOnce = true, .onSmallScene = true},
        {.level = 39, .hudOffAtOnce = true, .onSmallScene = true},
        {.level = 40, .hudOffAtOnce = true, .onSmallScene = true},
        {.level = 41, .hudOffAtOnce = true, .onSmallScene = true},
        {.level = 42, .hudOffAtOnce = true},
        {.level = 43, .hudOffAtOnce = true},
        {.level = 44, .hudOffAtOnce = true},
        {.level = 45, .hudOffAtOnce = true},
    };
    // Being in rising level order with no gaps, a row's index is its level minus one; inserting a
    // second row for a level would end that.
    return cases;
}

// Lists how far the levels are open before and after moving on from a level. The rows come from a
// loop for levels 37 to 41, with four situations each, and from a short list for levels 42 to 45,
// which makes 25 in all.
const std::vector<NextCase>& nextCases()
{
    // The lambda is called on the spot, once, so the vector can be filled with loops and still be
    // const afterwards. Later calls of nextCases skip it.
    static const std::vector<NextCase> cases = [] {
        // Starts empty; the loop adds 20 rows and the list after it five more.
        std::vector<NextCase> all;
        // Five levels with four rows each. The four must differ in `frontier`, `played` or
        // `dueUnderPanel`, since the names are made from these. At 41, `frontier` n + 3 is 44 and
        // stays clear of the fixed 45 used in the last row; at 42 both would be 45.
        for (int n = 37; n <= 41; ++n) {
            // Here the level is itself the furthest one open, so moving on opens one more: level
            // 37 goes from 37 to 38.
            all.push_back({.level = n, .frontier = n, .afterNext = n + 1, .onSmallScene = true});
            // Further levels are already open, so the value must not drop back: for level 37 it is
            // 40 before and 40 after.
            all.push_back({.level = n, .frontier = n + 3, .afterNext = n + 3, .onSmallScene = true});
            // Same start as the row before, with `dueUnderPanel` set, and the result is different:
            // level 37 begins at 40 and ends at 38, the level plus one. Setting these two rows
            // side by side keeps the effect of that flag apart from that of the starting value.
            all.push_back({.level = n,
                           .frontier = n + 3,
                           .afterNext = n + 1,
                           .dueUnderPanel = true,
                           .onSmallScene = true});
            // With `played` at 45 the result doesn't depend on `level`: 45 becomes 46 for level 37
            // just as for level 41, one past the level played rather than one past the level
            // shown.
            all.push_back({.level = n, .frontier = 45, .afterNext = 46, .played = 45, .onSmallScene = true});
        }
        // The three values are level, `frontier` and `afterNext`. The first four rows have the
        // level as the furthest one open and go up by one, as 43 to 44. The last, level 42 with 45
        // already open, stays at 45. These rows leave `onSmallScene` at its default, unlike those
        // from the loop. Level 45 ends at 46, a number no table here has a level for.
        const NextCase onTheirScenes[] = {
            {45, 45, 46}, {43, 43, 44}, {42, 42, 43}, {44, 44, 45}, {42, 45, 45},
        };
        // Appended after the loop's rows, so the order is not by level throughout: after 41 come
        // 45, 43, 42, 44 and 42 again.
        all.insert(all.end(), std::begin(onTheirScenes), std::end(onTheirScenes));
        return all;
    }();
    return cases;
}

// Lists the levels in which two bombs lie over each other and one tap may set off both. A row
// tells how many blasts follow, which nodes are gone and, where given, which stay.
const std::vector<BothBombsCase>& bothBombsCases()
{
    // In level 31 the ball's value is the sum of the two pushes in bombCases, {-7, 8} from Bomb
    // and {5, 0} from Bomb2, so {-2, 8}; it is left as a sum to show where it comes from, and must
    // follow if either push changes. Level 32 also loses Box_2_11, the box its Bomb1 clears in
    // bombCases. Level 34 is the opposite case: one blast, Bomb1 goes and Bomb stays, with Box_2_6
    // as the node that arms.
    static const std::vector<BothBombsCase> cases = {
        {.level = 31,
         .tapped = "Bomb",
         .laidOver = "Bomb2",
         .blasts = 2,
         .gone = {"Bomb", "Bomb2"},
         .ball = eng::Vec2{-7.0f + 5.0f, 8.0f}},
        {32, "Bomb", "Bomb1", 2, {"Bomb", "Bomb1", "Box_2_11"}},
        {.level = 34,
         .tapped = "Bomb",
         .laidOver = "Bomb1",
         .blasts = 1,
         .gone = {"Bomb1"},
         .stay = {"Bomb"},
         .armedBy = "Box_2_6"},
    };
    // Only the level 31 row gives a value for `ball`; a user of the table has to allow for rows
    // without one.
    return cases;
}

// Turns a level into the common start of the row names, as 7 into "Level7". The number is not
// padded with zeros, so sorting names as text puts Level10 before Level7.
std::string caseName(int level)
{
    return "Level" + std::to_string(level);
}

namespace {

// Joins the level's name and a detail, as "Level2_Box_1_3". The underscore ends the number, so
// that level 2 and level 22 can't run into each other whatever the detail begins with.
std::string named(int level, const std::string& what)
{
    return caseName(level) + "_" + what;
}

} // namespace

// The node is enough to tell the boxes of a level apart, as in "Level22_Box_1_10". Two rows for
// the same box in one level would get the same name.
std::string caseName(const BoxCase& c)
{
    return named(c.level, c.node);
}

// Uses the node and not the log line, because whistles of one level may share a line; the line
// would also bring dots and brackets into the name.
std::string caseName(const WhistleCase& c)
{
    return named(c.level, c.node);
}

// The level is enough, as goalCases has one row per level.
std::string caseName(const GoalCase& c)
{
    return caseName(c.level);
}

// Adds the earlier bomb when there is one. Without that, level 43 would give the same name twice
// for each bomb; with it the four rows become "Level43_Bomb1", "Level43_Bomb",
// "Level43_Bomb_after_Bomb1" and "Level43_Bomb1_after_Bomb".
std::string caseName(const BombCase& c)
{
    // A null `after` must not be appended, so it is tested first. As one branch is a std::string,
    // the bare `c.bomb` in the other is converted to one too.
    return named(c.level, c.after ? std::string(c.bomb) + "_after_" + c.after : c.bomb);
}

// Names the row by the touched node, not the image or the flag: the flag can be left at its
// default, while the touched node is given in each row.
std::string caseName(const FanCase& c)
{
    return named(c.level, c.touch);
}

// One name per level, which holds because inTheCommonForm never gives two rows for the same level.
std::string caseName(const ReplayCase& c)
{
    return caseName(c.level);
}

// The suffix separates the two level 2 rows, which share the node Box_1_3: "Level2_Box_1_3" and
// "Level2_Box_1_3_under_the_failed_panel".
std::string caseName(const UnderPanelCase& c)
{
    // The node is made a std::string first because two plain character pointers can't be added.
    // The brackets are needed as well, since + binds tighter than the choice.
    return named(c.level, std::string(c.node) + (c.failedPanel ? "_under_the_failed_panel" : ""));
}

// Takes the first of box, fan and bomb that is set. For level 11 this gives "Level11_Box_3_3" and
// "Level11_Fen_Back1"; level 35, with a fan and a bomb, is named by its fan, and level 24 falls
// through to "Level24_Bomb".
std::string caseName(const AfterGoalCase& c)
{
    // The bomb is used untested as the last resort, so a row with all three null would build a
    // string from a null pointer, which is undefined.
    return named(c.level, c.box ? c.box : c.fan ? c.fan : c.bomb);
}

std::string caseName(const ButtonLineCase& c)
{
    return caseName(c.level);
}

std::string caseName(const TouchEndedCase& c)
{
    return caseName(c.level);
}

std::string caseName(const FallCase& c)
{
    return caseName(c.level);
}

// Builds the name from the starting state and not from the expected result, as "Level37_40_open"
// and "Level37_40_open_due_under_the_panel". Rows that differed only in `afterNext` would
// therefore share a name.
std::string caseName(const NextCase& c)
{
    // A `played` of zero counts as not set and adds nothing; 45 adds "_played_45". Each choice has
    // its own brackets, because without them the text to its left would become part of the
    // condition.
    return named(c.level, std::to_string(c.frontier) + "_open" +
                              (c.played ? "_played_" + std::to_string(c.played) : "") +
                              (c.dueUnderPanel ? "_due_under_the_panel" : ""));
}

// Gives "Level31_Bomb_over_Bomb2", the tapped bomb first. The order matters if a level is ever
// listed with the tap on the other bomb.
std::string caseName(const BothBombsCase& c)
{
    return named(c.level, std::string(c.tapped) + "_over_" + c.laidOver);
}

std::string caseName(const RingCase& c)
{
    return caseName(c.level);
}

// Adds the position to the level, so that level 24's two markers become "Level24_150_200" and
// "Level24_430_490".
std::string caseName(const MarkerCase& c)
{
    // The cast to int cuts off the fraction; written as floating-point numbers the values would
    // read 150.000000 and put dots in the name. Two markers of one level less than a unit apart
    // could then share a name, and a negative coordinate would bring in a minus sign. The
    // positions listed now are whole and positive.
    return named(c.level,
                 std::to_string(static_cast<int>(c.at.x)) + "_" + std::to_string(static_cast<int>(c.at.y)));
}
