#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/events/Event.h"

namespace cb::book {

// One shade of the palette: its button and its 24-bit RGB colour.
struct Shade {
    const char* button;
    uint32_t color;
};

// Nine rows: five greys, then four shades in each of rows 2 to 9, in
// button order btn1sub1 .. btn1sub5, btn2sub1 .. btn9sub4.
inline constexpr int ShadeCount = 37;

// The two copies differ in the fifth grey only: fills and the current-colour
// swatch use 0xFCFCFC, the palette's sparkle burst 0xFAFAFA.
inline constexpr uint32_t PageFifthGrey = 0xFCFCFC;
inline constexpr uint32_t PaletteFifthGrey = 0xFAFAFA;

namespace detail {
constexpr std::array<Shade, ShadeCount> shades(uint32_t fifthGrey) {
    return {{{"btn1sub1", 0x050505}, {"btn1sub2", 0x404040},  {"btn1sub3", 0x7F7F7F},
             {"btn1sub4", 0xBEBEBE}, {"btn1sub5", fifthGrey}, {"btn2sub1", 0x090F60},
             {"btn2sub2", 0x2632EE}, {"btn2sub3", 0x715BF6},  {"btn2sub4", 0x71ADF6},
             {"btn3sub1", 0x8D1961}, {"btn3sub2", 0xC12F8A},  {"btn3sub3", 0xC161B5},
             {"btn3sub4", 0xC191BB}, {"btn4sub1", 0x6A4000},  {"btn4sub2", 0xB77000},
             {"btn4sub3", 0xEA9A00}, {"btn4sub4", 0xEEC070},  {"btn5sub1", 0x671600},
             {"btn5sub2", 0xAF2B00}, {"btn5sub3", 0xDB521F},  {"btn5sub4", 0xE39278},
             {"btn6sub1", 0xFF0000}, {"btn6sub2", 0xFF5151},  {"btn6sub3", 0xFF7E7E},
             {"btn6sub4", 0xFFC6C6}, {"btn7sub1", 0x716C00},  {"btn7sub2", 0xBCB500},
             {"btn7sub3", 0xE3DD00}, {"btn7sub4", 0xEAE779},  {"btn8sub1", 0x3D5400},
             {"btn8sub2", 0x6B9000}, {"btn8sub3", 0x98C229},  {"btn8sub4", 0xA6C260},
             {"btn9sub1", 0x005A6F}, {"btn9sub2", 0x0097B9},  {"btn9sub3", 0x03C4EA},
             {"btn9sub4", 0x6EDBF3}}};
}
} // namespace detail

// The page's copy: its current colour and every fill.
inline constexpr std::array<Shade, ShadeCount> pageShades = detail::shades(PageFifthGrey);
// The palette's copy: the colour of its particle burst.
inline constexpr std::array<Shade, ShadeCount> paletteShades = detail::shades(PaletteFifthGrey);

// Index of a shade in the tables, from its row (1..9) and shade (1..5 in row 1, else 1..4).
constexpr int shadeIndex(int row, int shade) {
    return row == 1 ? shade - 1 : 5 + (row - 2) * 4 + shade - 1;
}

// A shade button's handler, paired with the button by its name.
template <class Handler> struct ShadeBinding {
    const char* button = nullptr;
    Handler handler = nullptr;
};

// True when `bindings` give one handler to every shade button, in the table's
// order: a table with a button left out, repeated or misplaced fails to compile
// where it is checked.
template <class Handler>
constexpr bool bindsEveryShade(const std::array<ShadeBinding<Handler>, ShadeCount>& bindings) {
    for (size_t i = 0; i < bindings.size(); ++i) {
        // An entry left out has no button; one written always has its handler.
        if (!bindings[i].button || std::string_view(bindings[i].button) != pageShades[i].button) {
            return false;
        }
    }
    return true;
}

// Every shade button bound to the handler of its name, `Class::F_<button>`.
template <class Class>
constexpr std::array<ShadeBinding<void (Class::*)(PointerEvent&)>, ShadeCount> shadeBindings() {
#define CB_SHADE_BINDING(name)                                                                     \
    { #name, &Class::F_##name }
    constexpr std::array<ShadeBinding<void (Class::*)(PointerEvent&)>, ShadeCount> bindings{
        {CB_SHADE_BINDING(btn1sub1), CB_SHADE_BINDING(btn1sub2), CB_SHADE_BINDING(btn1sub3),
         CB_SHADE_BINDING(btn1sub4), CB_SHADE_BINDING(btn1sub5), CB_SHADE_BINDING(btn2sub1),
         CB_SHADE_BINDING(btn2sub2), CB_SHADE_BINDING(btn2sub3), CB_SHADE_BINDING(btn2sub4),
         CB_SHADE_BINDING(btn3sub1), CB_SHADE_BINDING(btn3sub2), CB_SHADE_BINDING(btn3sub3),
         CB_SHADE_BINDING(btn3sub4), CB_SHADE_BINDING(btn4sub1), CB_SHADE_BINDING(btn4sub2),
         CB_SHADE_BINDING(btn4sub3), CB_SHADE_BINDING(btn4sub4), CB_SHADE_BINDING(btn5sub1),
         CB_SHADE_BINDING(btn5sub2), CB_SHADE_BINDING(btn5sub3), CB_SHADE_BINDING(btn5sub4),
         CB_SHADE_BINDING(btn6sub1), CB_SHADE_BINDING(btn6sub2), CB_SHADE_BINDING(btn6sub3),
         CB_SHADE_BINDING(btn6sub4), CB_SHADE_BINDING(btn7sub1), CB_SHADE_BINDING(btn7sub2),
         CB_SHADE_BINDING(btn7sub3), CB_SHADE_BINDING(btn7sub4), CB_SHADE_BINDING(btn8sub1),
         CB_SHADE_BINDING(btn8sub2), CB_SHADE_BINDING(btn8sub3), CB_SHADE_BINDING(btn8sub4),
         CB_SHADE_BINDING(btn9sub1), CB_SHADE_BINDING(btn9sub2), CB_SHADE_BINDING(btn9sub3),
         CB_SHADE_BINDING(btn9sub4)}};
#undef CB_SHADE_BINDING
    static_assert(bindsEveryShade(bindings), "every shade button needs its handler");
    return bindings;
}

} // namespace cb::book
