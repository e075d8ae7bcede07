// Catalogue cells of the seven construction sheets that the minimum plate count reaches:
// the class-row quantities, nozzle spacings and end distances it reads (design classes 2 and
// 3), the full class rows and two pipe rows of the size-14 sheet, and the pipe outside
// diameters that every sheet shares. tools/construction/generate_sheets.cpp builds the full
// sheets (data/construction_sheet_data.cpp) from these cells and, for the other 53 sheets, from
// tools/construction/sheet_catalogue.txt; the tests check the sheets carry them.
#pragma once

#include <array>
#include <span>

namespace dravomant {

// The 19 pipe sizes of the sheets: pipe size k has pipe row 14 + k and nozzle row 35 + k;
// its outside diameter [mm] stands in column 3 of its pipe row in every sheet.
struct SheetPipeSize {
    int dn;
    double outsideDiameterMm;
};

inline constexpr std::array<SheetPipeSize, 19> kSheetPipeSizes = {{
    {20, 26.9},   {25, 33.7},   {32, 42.4},   {40, 48.3},   {50, 60.3},   {65, 76.1},  {80, 88.9},
    {100, 114.3}, {125, 139.7}, {150, 168.3}, {200, 219.1}, {250, 273},   {300, 323.9}, {350, 355.6},
    {400, 406.4}, {500, 508},   {600, 609.6}, {800, 812.8}, {1000, 1016},
}};

// One nozzle row of a sheet: spacing of neighbouring nozzles and the end distance of one
// construction variant, both in mm, for design classes 2 and 3. Rows after the last one
// listed hold 0 in these columns.
struct NozzleRowInput {
    int row;
    int dn;  // the row's pipe size, for the reader
    double spacingClass2;
    double spacingClass3;
    double endDistanceClass2;
    double endDistanceClass3;
};

// ConstructionSheetF1S2D267Minus50To380: end distances of variant 1 (columns 19 to 23).
//     row    DN  spacing c2  spacing c3  end c2  end c3
inline constexpr NozzleRowInput kNozzleRowsF1S2D267Minus50To380[] = {
    { 35,    20,         86,          58,      58,      71},
    { 36,    25,         86,          58,      58,      71},
    { 37,    32,         90,          68,      60,      76},
    { 38,    40,         92,          86,      61,      79},
    { 39,    50,         80,         104,      64,      85},
    { 40,    65,        122,         114,      76,      92},
    { 41,    80,        108,         137,      78,      99},
    { 42,   100,        133,         184,      91,     112},
};

// ConstructionSheetF1S3D340Minus50To380: end distances of variant 1 (columns 19 to 23).
//     row    DN  spacing c2  spacing c3  end c2  end c3
inline constexpr NozzleRowInput kNozzleRowsF1S3D340Minus50To380[] = {
    { 35,    20,         88,          72,      60,      66},
    { 36,    25,         88,          72,      60,      66},
    { 37,    32,         98,          86,      65,      70},
    { 38,    40,        124,         102,      78,      73},
    { 39,    50,        106,         110,      70,      79},
    { 40,    65,        148,         146,      90,      92},
    { 41,    80,        113,         175,      85,     107},
    { 42,   100,        154,         194,      97,     116},
    { 43,   125,        244,         260,     150,     164},
    { 44,   150,        192,         288,     124,     178},
    { 45,   200,        243,         339,     150,     204},
    { 46,   250,        377,         403,     217,     236},
};

// ConstructionSheetF1S3D380Minus50To380: end distances of variant 1 (columns 19 to 23).
//     row    DN  spacing c2  spacing c3  end c2  end c3
inline constexpr NozzleRowInput kNozzleRowsF1S3D380Minus50To380[] = {
    { 35,    20,         58,          68,      58,      67},
    { 36,    25,         58,          68,      58,      67},
    { 37,    32,         66,          82,      62,      71},
    { 38,    40,         78,          98,      65,      74},
    { 39,    50,         98,         124,      71,      82},
    { 40,    65,        106,         140,      79,      90},
    { 41,    80,        127,         167,      85,     103},
    { 42,   100,        138,         192,      98,     116},
    { 43,   125,        192,         258,     113,     149},
    { 44,   150,        192,         270,     125,     155},
    { 45,   200,        243,         339,     150,     205},
    { 46,   250,        329,         393,     181,     232},
};

// ConstructionSheetF1S4D490Minus50To380: end distances of variant 1 (columns 19 to 23).
//     row    DN  spacing c2  spacing c3  end c2  end c3
inline constexpr NozzleRowInput kNozzleRowsF1S4D490Minus50To380[] = {
    { 35,    20,         79,          79,      79,      84},
    { 36,    25,         79,          79,      79,      84},
    { 37,    32,         87,          87,      84,      88},
    { 38,    40,         93,          93,      86,      91},
    { 39,    50,        105,         106,      92,      97},
    { 40,    65,        121,         124,     100,     105},
    { 41,    80,        134,         134,     107,     111},
    { 42,   100,        159,         176,     119,     124},
    { 43,   125,        185,         240,     132,     142},
    { 44,   150,        213,         274,     146,     159},
    { 45,   200,        267,         357,     172,     200},
    { 46,   250,        321,         433,     199,     238},
    { 47,   300,        392,         489,     224,     289},
    { 48,   350,        438,         524,     240,     305},
};

// ConstructionSheetF1S5D590Minus50To380: end distances of variant 1 (columns 19 to 23).
//     row    DN  spacing c2  spacing c3  end c2  end c3
inline constexpr NozzleRowInput kNozzleRowsF1S5D590Minus50To380[] = {
    { 35,    20,        102,          79,      74,      88},
    { 36,    25,        102,          79,      74,      88},
    { 37,    32,        120,          87,      79,      93},
    { 38,    40,        144,         100,      91,      96},
    { 39,    50,        184,         126,     111,     102},
    { 40,    65,        198,         160,     118,     110},
    { 41,    80,        235,         177,     137,     116},
    { 42,   100,        254,         230,     146,     142},
    { 43,   125,        299,         288,     182,     170},
    { 44,   150,        346,         350,     211,     202},
    { 45,   200,        397,         393,     236,     223},
    { 46,   250,        451,         443,     263,     268},
    { 47,   300,        501,         528,     289,     303},
    { 48,   350,        533,         551,     305,     324},
};

// ConstructionSheetF2S9D1100Minus50To250: end distances of variant 2 (columns 14 to 18).
//     row    DN  spacing c2  spacing c3  end c2  end c3
inline constexpr NozzleRowInput kNozzleRowsF2S9D1100Minus50To250[] = {
    { 35,    20,         79,          94,     142,     177},
    { 36,    25,         79,          94,     142,     177},
    { 37,    32,         87,         102,     146,     181},
    { 38,    40,         93,         108,     149,     184},
    { 39,    50,        105,         120,     155,     190},
    { 40,    65,        121,         138,     163,     198},
    { 41,    80,        134,         155,     169,     204},
    { 42,   100,        184,         210,     182,     217},
    { 43,   125,        214,         250,     195,     230},
    { 44,   150,        260,         302,     210,     251},
    { 45,   200,        343,         399,     252,     300},
    { 46,   250,        381,         461,     271,     331},
    { 47,   300,        462,         556,     311,     378},
    { 48,   350,        562,         636,     361,     418},
    { 49,   400,        596,         618,     378,     409},
    { 50,   500,        780,         814,     470,     507},
    { 51,   600,        862,         926,     520,     570},
    { 52,   800,       1051,        1199,     621,     701},
};

// ConstructionSheetF2S14D1550Minus50To250: end distances of variant 1 (columns 19 to 23).
//     row    DN  spacing c2  spacing c3  end c2  end c3
inline constexpr NozzleRowInput kNozzleRowsF2S14D1550Minus50To250[] = {
    { 35,    20,         79,          94,      88,     113},
    { 36,    25,         79,          94,      88,     113},
    { 37,    32,         87,         114,      93,     117},
    { 38,    40,        100,         130,      96,     120},
    { 39,    50,        126,         164,     102,     126},
    { 40,    65,        160,         208,     109,     140},
    { 41,    80,        177,         235,     116,     153},
    { 42,   100,        244,         318,     149,     195},
    { 43,   125,        286,         376,     169,     224},
    { 44,   150,        348,         456,     201,     264},
    { 45,   200,        457,         564,     255,     318},
    { 46,   250,        509,         597,     281,     335},
    { 47,   300,        618,         630,     335,     351},
    { 48,   350,        612,         698,     332,     385},
    { 49,   400,        706,         794,     380,     433},
    { 50,   500,        832,         921,     442,     496},
    { 51,   600,        914,        1022,     483,     547},
    { 52,   800,       1137,        1157,     595,     622},
};

// Key of a sheet and the class-row cells the minimum plate count reads: row 1 (W), row 5
// (R of variant 1) and row 6 (R of variant 2), design classes 2 and 3 (columns 5 and 6).
struct SheetInput {
    const char* name;
    int size;
    int family;
    double tempLowC;
    double tempHighC;
    int shellDiameterMm;
    int endDistanceVariant;  // which end-distance group the nozzle rows give: 1 or 2
    double row1Class2, row1Class3;
    double row5Class2, row5Class3;
    double row6Class2, row6Class3;
    std::span<const NozzleRowInput> nozzleRows;
};

// name, size, family, window low and high [°C], shell diameter [mm], end-distance variant,
// row 1 classes 2 and 3, row 5 classes 2 and 3, row 6 classes 2 and 3, nozzle rows.
inline constexpr std::array<SheetInput, 7> kSheetInputs = {{
    {"ConstructionSheetF1S2D267Minus50To380", 2, 1, -50, 380, 267, 1, 12.5, 12.5, 20, 30, 20, 30, kNozzleRowsF1S2D267Minus50To380},
    {"ConstructionSheetF1S3D340Minus50To380", 3, 1, -50, 380, 340, 1, 8, 10, 30, 40, 30, 40, kNozzleRowsF1S3D340Minus50To380},
    {"ConstructionSheetF1S3D380Minus50To380", 3, 1, -50, 380, 380, 1, 8, 10, 30, 40, 30, 40, kNozzleRowsF1S3D380Minus50To380},
    {"ConstructionSheetF1S4D490Minus50To380", 4, 1, -50, 380, 490, 1, 15, 15, 40, 50, 40, 50, kNozzleRowsF1S4D490Minus50To380},
    {"ConstructionSheetF1S5D590Minus50To380", 5, 1, -50, 380, 590, 1, 12.5, 15, 50, 80, 50, 60, kNozzleRowsF1S5D590Minus50To380},
    {"ConstructionSheetF2S9D1100Minus50To250", 9, 2, -50, 250, 1100, 2, 15, 20, 80, 100, 80, 100, kNozzleRowsF2S9D1100Minus50To250},
    {"ConstructionSheetF2S14D1550Minus50To250", 14, 2, -50, 250, 1550, 1, 15, 20, 100, 130, 100, 120, kNozzleRowsF2S14D1550Minus50To250},
}};

// Class rows 1 to 7 of ConstructionSheetF2S14D1550Minus50To250, design classes 1 to 5.
inline constexpr double kSize14ClassRows[7][5] = {
    {15, 15, 20, 30, 50},       // row 1
    {36, 36, 36, 48, 48},       // row 2
    {100, 120, 140, 170, 180},  // row 3
    {100, 120, 150, 190, 240},  // row 4
    {80, 100, 130, 170, 200},   // row 5
    {80, 100, 120, 150, 180},   // row 6
    {20, 20, 20, 30, 30},       // row 7
};

// Two pipe rows of ConstructionSheetF2S14D1550Minus50To250, design classes 1 to 5: wall
// thickness [mm] (columns 14 to 18), the paired value of the pipe row (columns 19 to 23) and
// that of the pipe size's nozzle row (columns 4 to 8).
struct PipeRowInput {
    int pipeRow;
    int nozzleRow;
    double wallThickness[5];
    double pipePairedValue[5];
    double nozzlePairedValue[5];
};

inline constexpr std::array<PipeRowInput, 2> kSize14PipeRows = {{
    {28, 49, {12.5, 12.5, 12.5, 12.5, 15}, {0, 60, 95, 135, 195}, {0, 5, 10, 15, 15}},  // DN400, 406.4 mm
    {31, 52, {15, 15, 20, 20, 20}, {0, 90, 120, 180, 260}, {0, 15, 20, 30, 30}},         // DN800, 812.8 mm
}};

}  // namespace dravomant
