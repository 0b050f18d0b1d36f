#pragma once
#include <span>
#include <string>

namespace cb::book {

// One coloring page of the book: where it stands and what it writes. The
// book's timeline (assets/coloringbook/book.json), its set menus and the page
// classes all follow these rows.
struct PageEntry {
    int set;               // 1..6
    int page;              // 1.. within the set
    const char* key;       // progress key, "PS<set>_<page>"
    const char* pageClass; // the page symbol placed as `page` on the page screen
    const char* thumbnail; // the thumbnail on the set menu, "mc<set>_<page>"
    const char* label;     // the page screen's frame label, "S<set>_<page>"
    int frame;             // the page screen's frame on the book's timeline
};

// One set of pages: its menu and the reward clip its pages carry.
struct SetEntry {
    int set;
    const char* menuLabel; // "S1" .. "S6"
    int menuFrame;
    int pageCount;
    const char* rewardClip; // the reward-clip variant placed as `Sale` on its pages
};

// All 69 pages, set by set in page order.
std::span<const PageEntry> pageCatalogue();
// The pages of one set (empty for a set outside 1..6).
std::span<const PageEntry> pagesOfSet(int set);
// Sets 1 to 6.
std::span<const SetEntry> setCatalogue();
// The row of a page screen label or a thumbnail name; nullptr when none.
const PageEntry* pageByLabel(const std::string& label);
const PageEntry* pageByThumbnail(const std::string& thumbnail);

} // namespace cb::book
