#pragma once
#include "coloringbook/ProgressRecord.h"
#include "platform/display/Clip.h"

namespace cb::book {

// The coloring book's root: two group menus of six set buttons, six set
// menus of page thumbnails and one page screen per page, all on one scene
// "Scene 1" of 465 frames. Frame scripts wire each screen's controls; the
// pages reach the progress record through their parent, this root.
class BookMain : public Clip {
  public:
    BookMain();

    // The pages' progress record, opened by frame 1 for the whole run.
    ProgressRecord MyCOUNT;

    // Exit control (press): the closing sequence, which ends on frame 1.
    void dispatchUnload(PointerEvent&);
    // Store link (release): another coloring app's store page.
    void fl_stars_Button(PointerEvent&);
    // Group menus (click): play the change to the other group menu.
    void fl_goto_group_2(PointerEvent&);
    void fl_goto_group_1(PointerEvent&);
    // Set buttons (click): sound `a`, then the set's label.
    void fl_S_1(PointerEvent&) { showSetMenu(1); }
    void fl_S_2(PointerEvent&) { showSetMenu(2); }
    void fl_S_3(PointerEvent&) { showSetMenu(3); }
    void fl_S_4(PointerEvent&) { showSetMenu(4); }
    void fl_S_5(PointerEvent&) { showSetMenu(5); }
    void fl_S_6(PointerEvent&) { showSetMenu(6); }
    void fl_S_7(PointerEvent&) { showSetMenu(7); }
    void fl_S_8(PointerEvent&) { showSetMenu(8); }
    void fl_S_9(PointerEvent&) { showSetMenu(9); }
    void fl_S_10(PointerEvent&) { showSetMenu(10); }
    void fl_S_11(PointerEvent&) { showSetMenu(11); }
    void fl_S_12(PointerEvent&) { showSetMenu(12); }
    // Set menus' back control (click).
    void fl_back_g_1(PointerEvent&);
    // Thumbnails (press): sound `zzang`, then the page screen.
    void fl_mc1_1(PointerEvent&) { showPage(0, true); }
    void fl_mc1_2(PointerEvent&) { showPage(1, true); }
    void fl_mc1_3(PointerEvent&) { showPage(2, true); }
    void fl_mc1_4(PointerEvent&) { showPage(3, true); }
    void fl_mc1_5(PointerEvent&) { showPage(4, true); }
    void fl_mc1_6(PointerEvent&) { showPage(5, true); }
    void fl_mc1_7(PointerEvent&) { showPage(6, true); }
    void fl_mc1_8(PointerEvent&) { showPage(7, true); }
    void fl_mc1_9(PointerEvent&) { showPage(8, true); }
    void fl_mc1_10(PointerEvent&) { showPage(9, true); }
    void fl_mc1_11(PointerEvent&) { showPage(10, true); }
    void fl_mc1_12(PointerEvent&) { showPage(11, true); }
    void fl_mc2_1(PointerEvent&) { showPage(12, true); }
    void fl_mc2_2(PointerEvent&) { showPage(13, true); }
    void fl_mc2_3(PointerEvent&) { showPage(14, true); }
    void fl_mc2_4(PointerEvent&) { showPage(15, true); }
    void fl_mc2_5(PointerEvent&) { showPage(16, true); }
    void fl_mc2_6(PointerEvent&) { showPage(17, true); }
    void fl_mc2_7(PointerEvent&) { showPage(18, true); }
    void fl_mc2_8(PointerEvent&) { showPage(19, true); }
    void fl_mc2_9(PointerEvent&) { showPage(20, true); }
    void fl_mc2_10(PointerEvent&) { showPage(21, true); }
    void fl_mc3_1(PointerEvent&) { showPage(22, true); }
    void fl_mc3_2(PointerEvent&) { showPage(23, true); }
    void fl_mc3_3(PointerEvent&) { showPage(24, true); }
    void fl_mc3_4(PointerEvent&) { showPage(25, true); }
    void fl_mc3_5(PointerEvent&) { showPage(26, true); }
    void fl_mc3_6(PointerEvent&) { showPage(27, true); }
    void fl_mc3_7(PointerEvent&) { showPage(28, true); }
    void fl_mc3_8(PointerEvent&) { showPage(29, true); }
    void fl_mc3_9(PointerEvent&) { showPage(30, true); }
    void fl_mc4_1(PointerEvent&) { showPage(31, true); }
    void fl_mc4_2(PointerEvent&) { showPage(32, true); }
    void fl_mc4_3(PointerEvent&) { showPage(33, true); }
    void fl_mc4_4(PointerEvent&) { showPage(34, true); }
    void fl_mc4_5(PointerEvent&) { showPage(35, true); }
    void fl_mc4_6(PointerEvent&) { showPage(36, true); }
    void fl_mc4_7(PointerEvent&) { showPage(37, true); }
    void fl_mc4_8(PointerEvent&) { showPage(38, true); }
    void fl_mc5_1(PointerEvent&) { showPage(39, true); }
    void fl_mc5_2(PointerEvent&) { showPage(40, true); }
    void fl_mc5_3(PointerEvent&) { showPage(41, true); }
    void fl_mc5_4(PointerEvent&) { showPage(42, true); }
    void fl_mc5_5(PointerEvent&) { showPage(43, true); }
    void fl_mc5_6(PointerEvent&) { showPage(44, true); }
    void fl_mc5_7(PointerEvent&) { showPage(45, true); }
    void fl_mc5_8(PointerEvent&) { showPage(46, true); }
    void fl_mc5_9(PointerEvent&) { showPage(47, true); }
    void fl_mc5_10(PointerEvent&) { showPage(48, false); } // silent, unlike the others
    void fl_mc5_11(PointerEvent&) { showPage(49, true); }
    void fl_mc5_12(PointerEvent&) { showPage(50, true); }
    void fl_mc6_1(PointerEvent&) { showPage(51, true); }
    void fl_mc6_2(PointerEvent&) { showPage(52, true); }
    void fl_mc6_3(PointerEvent&) { showPage(53, true); }
    void fl_mc6_4(PointerEvent&) { showPage(54, true); }
    void fl_mc6_5(PointerEvent&) { showPage(55, true); }
    void fl_mc6_6(PointerEvent&) { showPage(56, true); }
    void fl_mc6_7(PointerEvent&) { showPage(57, true); }
    void fl_mc6_8(PointerEvent&) { showPage(58, true); }
    void fl_mc6_9(PointerEvent&) { showPage(59, true); }
    void fl_mc6_10(PointerEvent&) { showPage(60, true); }
    void fl_mc6_11(PointerEvent&) { showPage(61, true); }
    void fl_mc6_12(PointerEvent&) { showPage(62, true); }
    void fl_mc6_13(PointerEvent&) { showPage(63, true); }
    void fl_mc6_14(PointerEvent&) { showPage(64, true); }
    void fl_mc6_15(PointerEvent&) { showPage(65, true); }
    void fl_mc6_16(PointerEvent&) { showPage(66, true); }
    void fl_mc6_17(PointerEvent&) { showPage(67, true); }
    void fl_mc6_18(PointerEvent&) { showPage(68, true); }
    // Page screens' back control (click): the menu of the page's set.
    void fl_back_S1(PointerEvent&) { gotoAndStop("S1"); }
    void fl_back_S2(PointerEvent&) { gotoAndStop("S2"); }
    void fl_back_S3(PointerEvent&) { gotoAndStop("S3"); }
    void fl_back_S4(PointerEvent&) { gotoAndStop("S4"); }
    void fl_back_S5(PointerEvent&) { gotoAndStop("S5"); }
    void fl_back_S6(PointerEvent&) { gotoAndStop("S6"); }

    void a_sound();
    void zzang_sound();

  private:
    void frame1();
    void frame21();
    void frame39();
    void setMenu(int set);
    void pageScreen(int set, bool stops);
    void frame465();
    void showSetMenu(int set);
    void showPage(size_t catalogueIndex, bool withSound);
};

} // namespace cb::book
