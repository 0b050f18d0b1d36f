/*
 * Opens an SDL window and drives the player from it in real time. Each pass of the loop in run
 * advances the player, renders the stage if asked, scales what changed into the window's surface
 * and then sleeps until an event or the next due time. Events become pointer and key calls on the
 * player, with positions turned into design-surface coordinates. Between passes wantRedraw_ asks
 * for rendering, changed_ gathers rendered pixels not yet sent, and wantFull_ asks for the whole
 * window. run needs an open that returned true.
 */
#include "platform/backend/sdl/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/backend/sdl/Scaler.h"
#include "platform/core/Trace.h"
#include "platform/player/Player.h"
#include "platform/render/Renderer.h"

namespace cb {
namespace {

// Time the player may fall behind before a stall (a dragged window, a
// suspended machine) pauses the app instead of racing through missed frames.
constexpr double MaxCatchUpMs = 250;

// One line per presented frame when CRAYONBOX_FRAME_TRACE names a file.
class FrameTrace {
  public:
    FrameTrace() {
        if (const char* path = std::getenv("CRAYONBOX_FRAME_TRACE"); path && *path) {
            file_ = std::fopen(path, "w");
            if (!file_) trace(std::string("Cannot write the frame trace to ") + path);
        }
    }
    ~FrameTrace() {
        if (file_) std::fclose(file_);
    }
    bool on() const { return file_ != nullptr; }
    void frame(double atMs, double workMs, const SDL_Rect& r) {
        std::fprintf(file_, "%.1f ms: work %.2f ms, uploaded %d,%d %dx%d\n", atMs, workMs, r.x, r.y,
                     r.w, r.h);
        std::fflush(file_);
    }

  private:
    std::FILE* file_ = nullptr;
};

class Window {
  public:
    ~Window();
    bool open(const WindowOptions& options);
    void run();

  private:
    void redraw();
    SDL_Rect present();
    void handle(const SDL_Event& e);
    void onKey(const SDL_KeyboardEvent& k);
    Point toDesign(double wx, double wy) const;
    Point fingerToDesign(const SDL_TouchFingerEvent& f) const;
    void updateCursor();

    SDL_Window* window_ = nullptr;
    SDL_Surface* staging_ = nullptr; // window-sized, when the window's format is not XRGB
    SDL_Cursor* hand_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    bool videoStarted_ = false;
    Renderer renderer_;
    Scaler scaler_;
    FrameTrace frameTrace_;
    bool wantRedraw_ = true;
    bool wantFull_ = true; // the whole window, bars included, must be sent again
    Rect changed_;         // design-surface pixels drawn but not yet presented
    // Surface size the scaler was last set to; 0 x 0 matches no real window, so the first present
    // is a full one.
    int scaledW_ = 0, scaledH_ = 0;
    bool handShown_ = false;
    // -1 is neither shown (1) nor hidden (0), so the first updateCursor applies the player's
    // choice whatever it is.
    int pointerShown_ = -1;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
    bool closed_ = false;
};

// Also runs after an open that stopped half way, so each handle is tested. The window goes before
// the video subsystem it depends on.
Window::~Window() {
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
    if (staging_) SDL_FreeSurface(staging_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Window::open(const WindowOptions& o) {
    // Touches arrive as finger events only, not twice as synthetic mouse ones.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // The picture is drawn in software: the window's own surface presents
    // it, and no GL driver (with its threads and memory) is loaded for it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        trace(std::string("The window cannot open: ") + SDL_GetError());
        return false;
    }
    // Set only after a successful start: SDL counts starts of a subsystem, and the destructor must
    // undo just its own.
    videoStarted_ = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(1, o.width), std::max(1, o.height), flags);
    if (!window_) {
        trace(std::string("The window cannot open: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, Stage::Width / 4, Stage::Height / 4);
    if (!SDL_GetWindowSurface(window_)) {
        trace(std::string("The window cannot draw: ") + SDL_GetError());
        return false;
    }
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    return true;
}

void Window::redraw() {
    // Cleared before rendering, so a request made while the stage is drawn is kept for the next
    // pass.
    wantRedraw_ = false;
    // United, not replaced: a present that failed leaves earlier changes waiting in changed_.
    if (renderer_.render(player().stage())) changed_ = changed_.united(renderer_.lastChanged());
}

// Sends what changed to the window; returns the window pixels sent.
SDL_Rect Window::present() {
    // Fetched each time because SDL invalidates the surface when the window is resized.
    SDL_Surface* win = SDL_GetWindowSurface(window_);
    if (!win) {
        // changed_ and wantFull_ are left as they are, so the next pass tries the same update
        // again.
        trace(std::string("The window cannot draw: ") + SDL_GetError());
        return {0, 0, 0, 0};
    }
    // The scaler writes XRGB. A surface with that layout is written directly; any other gets its
    // pixels through staging_, where the blit converts them.
    bool xrgb = win->format->BytesPerPixel == 4 && win->format->Rmask == 0xFF0000 &&
                win->format->Gmask == 0x00FF00 && win->format->Bmask == 0x0000FF;
    if (!xrgb && (!staging_ || staging_->w != win->w || staging_->h != win->h)) {
        if (staging_) SDL_FreeSurface(staging_);
        staging_ = SDL_CreateRGBSurfaceWithFormat(0, win->w, win->h, 32, SDL_PIXELFORMAT_RGB888);
        if (!staging_) {
            trace(std::string("The window cannot draw: ") + SDL_GetError());
            return {0, 0, 0, 0};
        }
        wantFull_ = true;
    }
    SDL_Surface* to = xrgb ? win : staging_;
    // Catches a new size even before its window event is handled; the scaler's setup and the bars
    // hold for one size only.
    if (win->w != scaledW_ || win->h != scaledH_) wantFull_ = true;
    if (wantFull_) {
        scaler_.resize(win->w, win->h);
        scaledW_ = win->w;
        scaledH_ = win->h;
        // Only the bars are black; the picture covers the rest.
        const PixelArea& pic = scaler_.picture();
        // Top and bottom bars take the full width, left and right ones only the picture's height,
        // so none overlap. A picture of 800x480 at 100,0 in a 1000x480 window gives side bars 100
        // wide at x 0 and x 900, and top and bottom bars of height 0 that are skipped.
        SDL_Rect bars[4] = {{0, 0, win->w, pic.y},
                            {0, pic.y + pic.h, win->w, win->h - pic.y - pic.h},
                            {0, pic.y, pic.x, pic.h},
                            {pic.x + pic.w, pic.y, win->w - pic.x - pic.w, pic.h}};
        Uint32 black = SDL_MapRGB(to->format, 0, 0, 0);
        for (const SDL_Rect& bar : bars) {
            if (bar.w > 0 && bar.h > 0) SDL_FillRect(to, &bar, black);
        }
    }
    PixelArea area = wantFull_ ? scaler_.picture() : scaler_.reach(changed_);
    changed_ = {};
    SDL_Rect sent =
        wantFull_ ? SDL_Rect{0, 0, win->w, win->h} : SDL_Rect{area.x, area.y, area.w, area.h};
    if (sent.w <= 0 || sent.h <= 0) {
        wantFull_ = false;
        return {0, 0, 0, 0};
    }
    // SDL wants the lock before pixels are touched on surfaces that need one, and the unlock must
    // come before the blit, which it refuses on a locked surface.
    SDL_LockSurface(to);
    scaler_.scale(renderer_.data(), renderer_.stride(), static_cast<uint8_t*>(to->pixels),
                  to->pitch, area);
    SDL_UnlockSurface(to);
    if (!xrgb) SDL_BlitSurface(staging_, &sent, win, &sent);
    if (wantFull_) {
        SDL_UpdateWindowSurface(window_);
    } else {
        SDL_UpdateWindowSurfaceRects(window_, &sent, 1);
    }
    wantFull_ = false;
    return sent;
}

// Takes away the bar and divides by the scale. With a box at x 100 and scale 1.5, window x 250
// gives 150 / 1.5 = 100, while x 40 gives -40, held at 0. scaler_.box() would not do here, as it
// is in surface pixels.
Point Window::toDesign(double wx, double wy) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    Letterbox box = fitStage(w, h);
    // Presses on the black bars land on the nearest edge of the picture.
    // (Window coordinates: the surface may have more pixels on a dense screen.)
    return {std::clamp((wx - box.x) / box.scale, 0.0, double(Stage::Width)),
            std::clamp((wy - box.y) / box.scale, 0.0, double(Stage::Height))};
}

Point Window::fingerToDesign(const SDL_TouchFingerEvent& f) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // SDL gives finger positions as fractions of the window: 0.5 across one 800 wide is x 400.
    return toDesign(double(f.x) * w, double(f.y) * h);
}

void Window::onKey(const SDL_KeyboardEvent& k) {
    auto& p = player();
    SDL_Keycode sym = k.keysym.sym;
    if (sym == SDLK_F11) {
        if (k.repeat) return;
        bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        wantFull_ = true;
        return;
    }
    if (sym == SDLK_ESCAPE || sym == SDLK_BACKSPACE || sym == SDLK_AC_BACK) {
        if (k.repeat) return;
        // Unless a listener cancels it, Back ends the app, as on a phone.
        if (!p.keyDown(key::Back, "AC Back")) p.requestExit();
        return;
    }
    if (sym == SDLK_F1 || sym == SDLK_MENU) {
        if (!k.repeat) p.keyDown(key::Menu, "Menu");
        return;
    }
    p.keyDown(int(sym), SDL_GetKeyName(sym));
}

void Window::handle(const SDL_Event& e) {
    auto& p = player();
    switch (e.type) {
    case SDL_QUIT:
        closed_ = true;
        break;
    case SDL_WINDOWEVENT:
        // A new size or uncovered pixels: send the whole window again.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
            e.window.event == SDL_WINDOWEVENT_RESTORED) {
            wantFull_ = true;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        // Capture keeps moves and the release coming when the drag leaves the window; without it
        // the player could miss the pointerUp.
        SDL_CaptureMouse(SDL_TRUE);
        {
            Point d = toDesign(e.button.x, e.button.y);
            p.pointerDown(d.x, d.y);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        SDL_CaptureMouse(SDL_FALSE);
        {
            Point d = toDesign(e.button.x, e.button.y);
            p.pointerUp(d.x, d.y);
        }
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        {
            Point d = toDesign(e.motion.x, e.motion.y);
            p.pointerMove(d.x, d.y);
        }
        break;
    case SDL_FINGERDOWN:
        // One finger is the pointer; others are ignored until it lifts.
        if (fingerDown_) break;
        fingerDown_ = true;
        finger_ = e.tfinger.fingerId;
        {
            Point d = fingerToDesign(e.tfinger);
            p.pointerDown(d.x, d.y);
        }
        break;
    case SDL_FINGERMOTION:
        if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
        {
            Point d = fingerToDesign(e.tfinger);
            p.pointerMove(d.x, d.y);
        }
        break;
    case SDL_FINGERUP:
        if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
        fingerDown_ = false;
        {
            Point d = fingerToDesign(e.tfinger);
            p.pointerUp(d.x, d.y);
        }
        break;
    case SDL_KEYDOWN:
        onKey(e.key);
        break;
    default:
        break;
    }
}

void Window::updateCursor() {
    auto& p = player();
    bool hand = p.handCursorWanted();
    if (hand != handShown_ && hand_ && arrow_) {
        SDL_SetCursor(hand ? hand_ : arrow_);
        handShown_ = hand;
    }
    int shown = p.systemPointerShown() ? 1 : 0;
    if (shown != pointerShown_) {
        SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
        pointerShown_ = shown;
    }
}

void Window::run() {
    auto& p = player();
    // Frames and input only ask for a drawing; the loop draws once for all of them.
    p.onRedraw = [this] { wantRedraw_ = true; };
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    // The player's clock may not stand at 0, so real time is counted on from where it is.
    const double base = p.now();
    double paused = 0; // real time not given to the player
    auto realNow = [&] {
        return base + std::chrono::duration<double, std::milli>(Clock::now() - start).count() -
               paused;
    };
    while (!closed_ && !p.exitRequested()) {
        double now = realNow();
        double frameMs = 1000.0 / p.frameRate();
        // Drops the stall but for one frame. With the player at 1000, real time at 6000 and 40 ms
        // frames, paused grows by 4960 and now becomes about 1040.
        if (now - p.now() > MaxCatchUpMs) {
            paused += now - p.now() - frameMs;
            now = realNow();
        }
        auto workStart = frameTrace_.on() ? Clock::now() : Clock::time_point{};
        // Comes before the drawing, as frames run here may set wantRedraw_; their picture is then
        // sent in the same pass.
        p.advanceTo(now);
        if (wantRedraw_) redraw();
        if (wantFull_ || !changed_.empty()) {
            SDL_Rect sent = present();
            if (frameTrace_.on()) {
                double work =
                    std::chrono::duration<double, std::milli>(Clock::now() - workStart).count();
                frameTrace_.frame(now, work, sent);
            }
        }
        updateCursor();
        // Without this test an exit asked for during the pass would first wait out the sleep.
        if (p.exitRequested()) break;
        // Asleep until the next frame or timer is due, or input comes.
        double sleep = std::max(0.0, p.nextDue() - realNow());
        SDL_Event e;
        // Rounded up: 3.2 ms waits up to 4. Rounding down would wake the loop early, and a wait
        // under 1 ms would become spinning at 0.
        if (SDL_WaitEventTimeout(&e, int(std::ceil(sleep)))) {
            handle(e);
            while (SDL_PollEvent(&e))
                handle(e);
        }
    }
    // The callback holds this window, which ends with runWindow, so the player must not keep it.
    p.onRedraw = nullptr;
}

} // namespace

int runWindow(const WindowOptions& options) {
    Window w;
    if (!w.open(options)) return 1;
    w.run();
    return 0;
}

} // namespace cb
