/*
 * Keeps the table of winning taps in a function-local static, built on the first call and shared
 * by reference afterwards. Level numbers have gaps, such as 9 followed by 21, so a row is found by
 * its level field and not by its index.
 */
#include "tests/levels/PlayCases.h"

const std::vector<PlayCase>& playCases()
{
    // A bare name becomes a tap without delay. In {{"Bomb", 1.0f}} the outer braces are the list
    // and the inner ones a single tap made after one second.
    static const std::vector<PlayCase> cases = {
        {1, {"Box_1_3"}},
        {2, {"Box_2_2"}},
        {3, {"Box_2_1"}},
        {4, {"Bomb"}},
        {5, {"Box_2_2"}, {"Box_2_1"}},
        {6, {"Box_3_2"}, {"Box_3_1"}},
        {7, {"Box_3_1"}, {"Box_2_2"}},
        {8, {"Bomb", "Box_3_1"}, {"Bomb"}},
        {9, {"Box_1_3", "Bomb"}},
        {21, {"Box_1_3"}, {"Box_1_4"}},
        {23, {"Box_2_2"}, {"Box_2_3"}},
        {24, {"Bomb"}, {{"Bomb", 1.0f}}},
        {26, {"Box_1_3"}, {"Box_1_4"}},
        {27, {"Box_1_3"}, {"Box_1_4"}},
        {28, {"Box_3_2"}, {"Box_2_2"}},
        {29, {"Fen_Frent"}, {"Box_2_2", "Fen_Frent"}},
        {30, {"Bomb", "Box_1_3"}, {"Bomb", "Box_1_4"}},
        {31, {"Bomb", {"Bomb2", 4.0f}}, {"Bomb", {"Box_2_1", 4.0f}}},
        {32, {"Box_1_9", {"Bomb", 6.0f}, {"Bomb1", 0.5f}}},
        {36, {"Box_2_2", "Box_1_5"}, {"Box_1_4", "Box_1_5"}},
        {37, {{"Box_2_2", 0.8f}}, {"Box_1_3"}},
        {39, {"Bomb", {"Box_2_2", 1.0f}, {"Bomb1", 4.5f}}, {"Box_3_2"}},
        {42, {"Box_1_3", "Box_1_2", "Bomb"}},
        {43, {"Fen_Frent", "Box_2_2"}, {"Fen_Frent", "Box_3_1"}},
        {45,
         {"Box_1_1", "Fen_Back", "Fen_Back", "Fen_Back", "Fen_Back1"},
         {"Box_1_3", "Fen_Back", "Fen_Back", "Fen_Back", "Fen_Back1"}},
    };
    return cases;
}
