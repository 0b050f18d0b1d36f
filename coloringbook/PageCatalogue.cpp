/*
 * Holds the book's pages and sets in two constant tables and answers lookups on the page table by
 * linear search. Callers receive spans or pointers straight into the tables, so nothing is copied
 * or has to be freed, and the results stay valid for the whole run. A page row ties together the
 * names that one page goes by, so a caller that knows its label, thumbnail or class can reach its
 * progress key and frame. The lookup by set relies on the rows of a set standing together.
 */
#include "coloringbook/PageCatalogue.h"

#include <algorithm>
#include <array>

namespace cb::book {
namespace {

// Set by set, page by page: the page screens of a set lie five frames apart
// (set 5 skips a frame before its pages 11 and 12).
constexpr std::array<PageEntry, 69> kPages{{
    {1, 1, "PS1_1", "shapeM_1_95", "mc1_1", "S1_1", 96},
    {1, 2, "PS1_2", "shapeS1_2_245", "mc1_2", "S1_2", 101},
    {1, 3, "PS1_3", "shapeS1_2copy_254", "mc1_3", "S1_3", 106},
    {1, 4, "PS1_4", "shapeS1_2copy2_263", "mc1_4", "S1_4", 111},
    {1, 5, "PS1_5", "shapeS1_2copy3_272", "mc1_5", "S1_5", 116},
    {1, 6, "PS1_6", "shapeS1_2copy4_289", "mc1_6", "S1_6", 121},
    {1, 7, "PS1_7", "shapeS1_2copy5_302", "mc1_7", "S1_7", 126},
    {1, 8, "PS1_8", "shapeS1_2copy6_321", "mc1_8", "S1_8", 131},
    {1, 9, "PS1_9", "shapeS1_2copy7_330", "mc1_9", "S1_9", 136},
    {1, 10, "PS1_10", "shapeS1_2copy8_345", "mc1_10", "S1_10", 141},
    {1, 11, "PS1_11", "shapeS1_2copy9_361", "mc1_11", "S1_11", 146},
    {1, 12, "PS1_12", "shapeS1_2copy10_374", "mc1_12", "S1_12", 151},
    {2, 1, "PS2_1", "shapeS1_2copy11_391", "mc2_1", "S2_1", 157},
    {2, 2, "PS2_2", "shapeS1_2copy12_409", "mc2_2", "S2_2", 162},
    {2, 3, "PS2_3", "shapeS1_2copy13_422", "mc2_3", "S2_3", 167},
    {2, 4, "PS2_4", "shapeS1_2copy14_439", "mc2_4", "S2_4", 172},
    {2, 5, "PS2_5", "shapeS1_2copy15_460", "mc2_5", "S2_5", 177},
    {2, 6, "PS2_6", "shapeS1_2copy16_475", "mc2_6", "S2_6", 182},
    {2, 7, "PS2_7", "shapeS1_2copy17_488", "mc2_7", "S2_7", 187},
    {2, 8, "PS2_8", "shapeS1_2copy18_501", "mc2_8", "S2_8", 192},
    {2, 9, "PS2_9", "shapeS1_2copy19_516", "mc2_9", "S2_9", 197},
    {2, 10, "PS2_10", "shapeS1_2copy20_533", "mc2_10", "S2_10", 202},
    {3, 1, "PS3_1", "shapeS3_1_546", "mc3_1", "S3_1", 208},
    {3, 2, "PS3_2", "shapeS3_2_562", "mc3_2", "S3_2", 213},
    {3, 3, "PS3_3", "shapeS3_3_573", "mc3_3", "S3_3", 218},
    {3, 4, "PS3_4", "shapeS3_4_590", "mc3_4", "S3_4", 223},
    {3, 5, "PS3_5", "shapeS3_5_605", "mc3_5", "S3_5", 228},
    {3, 6, "PS3_6", "shapeS3_6_628", "mc3_6", "S3_6", 233},
    {3, 7, "PS3_7", "shapeS3_7_650", "mc3_7", "S3_7", 238},
    {3, 8, "PS3_8", "shapeS3_8_659", "mc3_8", "S3_8", 243},
    {3, 9, "PS3_9", "shapeS3_9_668", "mc3_9", "S3_9", 248},
    {4, 1, "PS4_1", "shapeS4_1_703", "mc4_1", "S4_1", 255},
    {4, 2, "PS4_2", "shapeS4_2_731", "mc4_2", "S4_2", 260},
    {4, 3, "PS4_3", "shapeS4_3_764", "mc4_3", "S4_3", 265},
    {4, 4, "PS4_4", "shapeS4_4_803", "mc4_4", "S4_4", 270},
    {4, 5, "PS4_5", "shapeS4_5_836", "mc4_5", "S4_5", 275},
    {4, 6, "PS4_6", "shapeS4_6_862", "mc4_6", "S4_6", 280},
    {4, 7, "PS4_7", "shapeS4_7_885", "mc4_7", "S4_7", 285},
    {4, 8, "PS4_8", "shapeS4_8_921", "mc4_8", "S4_8", 290},
    {5, 1, "PS5_1", "shapeS5_1_941", "mc5_1", "S5_1", 296},
    {5, 2, "PS5_2", "shapeS5_2_975", "mc5_2", "S5_2", 301},
    {5, 3, "PS5_3", "shapeS4_1copy_998", "mc5_3", "S5_3", 306},
    {5, 4, "PS5_4", "shapeS4_1copy2_1055", "mc5_4", "S5_4", 311},
    {5, 5, "PS5_5", "shapeS4_1copy3_1084", "mc5_5", "S5_5", 316},
    {5, 6, "PS5_6", "shapeS4_1copy4_1114", "mc5_6", "S5_6", 321},
    {5, 7, "PS5_7", "shapeS4_1copy5_1141", "mc5_7", "S5_7", 326},
    {5, 8, "PS5_8", "shapeS4_1copy6_1170", "mc5_8", "S5_8", 331},
    {5, 9, "PS5_9", "shapeS4_1copy7_1195", "mc5_9", "S5_9", 336},
    {5, 10, "PS5_10", "shapeS4_1copy8_1224", "mc5_10", "S5_10", 341},
    {5, 11, "PS5_11", "shapeS4_1copy9_1287", "mc5_11", "S5_11", 347},
    {5, 12, "PS5_12", "shapeS4_1copy10_1314", "mc5_12", "S5_12", 352},
    {6, 1, "PS6_1", "shapeS4_1copy11_1343", "mc6_1", "S6_1", 359},
    {6, 2, "PS6_2", "shapeS4_1copy12_1359", "mc6_2", "S6_2", 364},
    {6, 3, "PS6_3", "shapeS4_1copy13_1376", "mc6_3", "S6_3", 369},
    {6, 4, "PS6_4", "shapeS4_1copy14_1387", "mc6_4", "S6_4", 374},
    {6, 5, "PS6_5", "shapeS4_1copy15_1398", "mc6_5", "S6_5", 379},
    {6, 6, "PS6_6", "shapeS4_1copy16_1409", "mc6_6", "S6_6", 384},
    {6, 7, "PS6_7", "shapeS4_1copy17_1426", "mc6_7", "S6_7", 389},
    {6, 8, "PS6_8", "shapeS4_1copy18_1441", "mc6_8", "S6_8", 394},
    {6, 9, "PS6_9", "shapeS4_1copy19_1460", "mc6_9", "S6_9", 399},
    {6, 10, "PS6_10", "shapeS4_1copy20_1474", "mc6_10", "S6_10", 404},
    {6, 11, "PS6_11", "shapeS4_1copy21_1484", "mc6_11", "S6_11", 409},
    {6, 12, "PS6_12", "shapeS4_1copy22_1509", "mc6_12", "S6_12", 414},
    {6, 13, "PS6_13", "shapeS4_1copy23_1522", "mc6_13", "S6_13", 419},
    {6, 14, "PS6_14", "shapeS4_1copy24_1537", "mc6_14", "S6_14", 424},
    {6, 15, "PS6_15", "shapeS4_1copy25_1558", "mc6_15", "S6_15", 429},
    {6, 16, "PS6_16", "shapeS4_1copy26_1569", "mc6_16", "S6_16", 434},
    {6, 17, "PS6_17", "shapeS4_1copy27_1588", "mc6_17", "S6_17", 439},
    {6, 18, "PS6_18", "shapeS4_1copy28_1597", "mc6_18", "S6_18", 444},
}};

// The page counts repeat what the rows of kPages say: 12 + 10 + 9 + 8 + 12 + 18 = 69. A page added
// or removed must therefore change both tables, and also the count for its set in
// ProgressRecord.cpp, from which the progress keys are built.
constexpr std::array<SetEntry, 6> kSets{{
    {1, "S1", 60, 12, "Symbol243_242"},
    {2, "S2", 64, 10, "Symbol243copy_408"},
    {3, "S3", 71, 9, "Symbol243copy2_561"},
    {4, "S4", 76, 8, "Symbol24_3_730"},
    {5, "S5", 82, 12, "Symbol24_3copy_974"},
    {6, "S6", 88, 18, "Symbol243copy3_1358"},
}};

} // namespace

// ColoringPage searches these rows for its own class name to find its progress key. The class name
// does not tell the set by itself: shapeS4_1copy_998 is page 3 of set 5 and has the key PS5_3.
std::span<const PageEntry> pageCatalogue() {
    return kPages;
}

// Two searches mark off the set's run of rows. For set 2, first stops at index 12 and last at
// index 22, which gives 10 rows.
std::span<const PageEntry> pagesOfSet(int set) {
    auto first = std::find_if(kPages.begin(), kPages.end(),
                              [set](const PageEntry& p) { return p.set == set; });
    // The search starts at first because, from the start of the table, row 0 would already end it
    // for every set but 1. A row placed outside its set's run would be left out of the span.
    auto last =
        std::find_if(first, kPages.end(), [set](const PageEntry& p) { return p.set != set; });
    // For set 6 the second search runs to the end of the table, giving indexes 51 to 68. For an
    // unknown set both iterators are the end, so the span is empty.
    return {first, last};
}

std::span<const SetEntry> setCatalogue() {
    return kSets;
}

// The whole text must match, case included: S1_1 does not find S1_10, and a menu label such as S1
// gives nullptr.
const PageEntry* pageByLabel(const std::string& label) {
    for (const auto& p : kPages) {
        if (label == p.label) return &p;
    }
    return nullptr;
}

// Take the frame from the row found, not from the page number: mc5_11 leads to frame 347, while
// ten steps of five from frame 296 would give 346.
const PageEntry* pageByThumbnail(const std::string& thumbnail) {
    for (const auto& p : kPages) {
        if (thumbnail == p.thumbnail) return &p;
    }
    return nullptr;
}

} // namespace cb::book
