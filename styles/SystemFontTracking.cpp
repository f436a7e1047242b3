/*
 * Answers a point size with its tracking by a linear search through a constant table, without
 * interpolating between rows.
 */
#include "styles/SystemFontTracking.h"

#include <array>

namespace styles {

namespace {

struct Row {
    double size;
    float value;
};

// The array length must match the rows: a larger count would add rows of size 0 and value 0, a
// smaller one does not compile.
constexpr std::array<Row, 59> kRows{{
    {6, 0.24f},
    {7, 0.23f},
    {8, 0.21f},
    {9, 0.17f},
    {10, 0.12f},
    {11, 0.06f},
    {12, 0.0f},
    {13, -0.08f},
    {14, -0.15f},
    {15, -0.23f},
    {16, -0.31f},
    {17, -0.43f},
    {18, -0.44f},
    {19, -0.45f},
    {20, -0.45f},
    {21, -0.36f},
    {22, -0.26f},
    {23, -0.10f},
    {24, 0.07f},
    {25, 0.15f},
    {26, 0.22f},
    {27, 0.29f},
    {28, 0.38f},
    {29, 0.40f},
    {30, 0.40f},
    {31, 0.39f},
    {32, 0.41f},
    {33, 0.40f},
    {34, 0.40f},
    {35, 0.38f},
    {36, 0.37f},
    {37, 0.36f},
    {38, 0.37f},
    {39, 0.38f},
    {40, 0.37f},
    {41, 0.36f},
    {42, 0.37f},
    {43, 0.38f},
    {44, 0.37f},
    {45, 0.35f},
    {46, 0.36f},
    {47, 0.37f},
    {48, 0.35f},
    {49, 0.33f},
    {50, 0.34f},
    {51, 0.35f},
    {52, 0.31f},
    {53, 0.33f},
    {54, 0.32f},
    {56, 0.30f},
    {58, 0.28f},
    {60, 0.26f},
    {62, 0.24f},
    {64, 0.22f},
    {66, 0.19f},
    {68, 0.17f},
    {70, 0.14f},
    {72, 0.14f},
    {76, 0.07f},
}};

} // namespace

// Whole sizes are exact in a double, so == is reliable here. 55 and 13.5 have no row and give no
// value, while 12 gives a real 0, so callers must test the optional and not the number.
std::optional<float> SystemFontTracking::value(double pointSize)
{
    for (const Row& r : kRows)
        if (r.size == pointSize)
            return r.value;
    return std::nullopt;
}

int SystemFontTracking::rowCount()
{
    return int(kRows.size());
}

} // namespace styles
