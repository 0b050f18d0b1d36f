/*
 * Shows the player's stage in an SDL window and feeds the player time and input. runWindow() opens
 * a Window and runs its loop until exit: a pass moves the player's clock up to real time, draws if
 * something asked for it, then waits briefly for events. Drawing has two steps with a flag each:
 * redraw() renders the stage and copies the changed part into a texture, and present() scales that
 * texture into the window. Input goes the other way, from window to design coordinates, through
 * the same letterbox arithmetic.
 */
#include "platform/backend/sdl/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/core/Trace.h"
#include "platform/player/Player.h"
#include "platform/render/Renderer.h"

namespace cb {
namespace {

// Time the player may fall behind before a stall (a dragged window, a
// suspended machine) pauses the app instead of racing through missed frames.
constexpr double MaxCatchUpMs = 250;
// Longest sleep between looks at the clock, so timers fire close to their time.
constexpr double MaxSleepMs = 10;

// Where the design surface sits in a window of w x h: centred, aspect kept.
struct Letterbox {
    // Top left corner of the picture in the window, and window units per design unit.
    double x, y, scale;
};
Letterbox fit(int w, int h) {
    // The tighter side decides: a window twice as wide as the stage and equally high gives min(2,
    // 1) = 1, with bars half a stage wide left and right.
    double s = std::min(double(w) / Stage::Width, double(h) / Stage::Height);
    // A window of zero size would give scale 0, by which toDesign() divides.
    if (!(s > 0)) s = 1;
    return {(w - Stage::Width * s) / 2, (h - Stage::Height * s) / 2, s};
}

class Window {
  public:
    ~Window();
    bool open(const WindowOptions& options);
    void run();

  private:
    void redraw();
    void upload(const Rect& r);
    void present();
    void handle(const SDL_Event& e);
    void onKey(const SDL_KeyboardEvent& k);
    Point toDesign(double wx, double wy) const;
    Point fingerToDesign(const SDL_TouchFingerEvent& f) const;
    void updateCursor();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    bool videoStarted_ = false;
    Renderer renderer_;
    // Both start true so that the first pass of run() renders and shows a picture unasked.
    bool wantRedraw_ = true, wantPresent_ = true;
    bool handShown_ = false;
    // -1 matches neither 0 nor 1, so the first updateCursor() sets the pointer's state.
    int pointerShown_ = -1;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
    bool closed_ = false;
};

// Also cleans up after an open() that failed halfway, hence the null checks. The texture goes
// before its renderer, the renderer before its window, and the video subsystem last.
Window::~Window() {
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Window::open(const WindowOptions& o) {
    // Touches arrive as finger events only, not twice as synthetic mouse ones.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Delivers Android's Back button as the key SDLK_AC_BACK, which onKey() handles.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // SDL reads this hint when a texture is created, so it must be set before that.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        trace(std::string("The window cannot open: ") + SDL_GetError());
        return false;
    }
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
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, 0);
    // Falls back to drawing in software when no other driver starts.
    if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer_) {
        trace(std::string("The window cannot draw: ") + SDL_GetError());
        return false;
    }
    // cairo's ARGB32 words are SDL's ARGB8888; every rendered pixel is opaque.
    texture_ = SDL_CreateTexture(sdlRenderer_, SDL_PIXELFORMAT_ARGB8888,
                                 SDL_TEXTUREACCESS_STREAMING, Stage::Width, Stage::Height);
    if (!texture_) {
        trace(std::string("The window cannot draw: ") + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    return true;
}

void Window::upload(const Rect& r) {
    SDL_Rect rect{int(r.x), int(r.y), int(r.w), int(r.h)};
    // Rows are stride() bytes apart and a pixel takes 4 bytes: with a stride of 3200, a rectangle
    // at (10, 2) starts at byte 2 * 3200 + 10 * 4 = 6440.
    const uint8_t* first =
        renderer_.data() + size_t(rect.y) * size_t(renderer_.stride()) + size_t(rect.x) * 4;
    SDL_UpdateTexture(texture_, &rect, first, renderer_.stride());
    wantPresent_ = true;
}

void Window::redraw() {
    // Cleared before rendering, so a request that arrives while rendering survives for the next
    // pass.
    wantRedraw_ = false;
    if (renderer_.render(player().stage())) upload(renderer_.lastChanged());
}

void Window::present() {
    wantPresent_ = false;
    int w = 0, h = 0;
    // The output size is in pixels, which on a high-density display can exceed the window size
    // that toDesign() uses for input.
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    Letterbox box = fit(w, h);
    SDL_Rect dst{int(std::lround(box.x)), int(std::lround(box.y)),
                 int(std::lround(Stage::Width * box.scale)),
                 int(std::lround(Stage::Height * box.scale))};
    SDL_SetRenderDrawColor(sdlRenderer_, 0, 0, 0, 255);
    // Paints the bars black; the copy below covers only the picture.
    SDL_RenderClear(sdlRenderer_);
    SDL_RenderCopy(sdlRenderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(sdlRenderer_);
}

Point Window::toDesign(double wx, double wy) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    Letterbox box = fit(w, h);
    // Presses on the black bars land on the nearest edge of the picture.
    return {std::clamp((wx - box.x) / box.scale, 0.0, double(Stage::Width)),
            std::clamp((wy - box.y) / box.scale, 0.0, double(Stage::Height))};
}

Point Window::fingerToDesign(const SDL_TouchFingerEvent& f) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide is 400.
    return toDesign(double(f.x) * w, double(f.y) * h);
}

void Window::onKey(const SDL_KeyboardEvent& k) {
    auto& p = player();
    SDL_Keycode sym = k.keysym.sym;
    if (sym == SDLK_F11) {
        if (k.repeat) return;
        bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        wantPresent_ = true;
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
        // The texture still holds the picture, so a resized or uncovered window needs only a new
        // present, not a new rendering.
        wantPresent_ = true;
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        // The texture's pixels may be gone: send the whole picture again.
        upload({0, 0, double(Stage::Width), double(Stage::Height)});
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        // While captured, the mouse reports its release even outside the window, so a drag that
        // leaves it still ends with pointerUp().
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
        // Only the finger that began the press may move or end it.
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
    // Either cursor may have failed to load; then the shape stays as it is.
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
    // The player's clock need not stand at zero here; real time is counted on from its present
    // value.
    const double base = p.now();
    double paused = 0; // real time not given to the player
    auto realNow = [&] {
        return base + std::chrono::duration<double, std::milli>(Clock::now() - start).count() -
               paused;
    };
    while (!closed_ && !p.exitRequested()) {
        double now = realNow();
        double frameMs = 1000.0 / p.frameRate();
        if (now - p.now() > MaxCatchUpMs) {
            // Leaves the player just one frame behind: after a stall of 1000 ms at 25 frames a
            // second, 960 ms go to paused and the player advances about 40.
            paused += now - p.now() - frameMs;
            now = realNow();
        }
        p.advanceTo(now);
        if (wantRedraw_) redraw();
        if (wantPresent_) present();
        updateCursor();
        // The app may have asked to end during this advance; leaving here skips the wait for
        // events.
        if (p.exitRequested()) break;
        // Frame times are counted from the player's zero, not from the last pass, so small delays
        // do not add up.
        double nextFrame = double(p.framesRun()) * frameMs;
        double sleep = std::clamp(nextFrame - realNow(), 0.0, MaxSleepMs);
        SDL_Event e;
        // Rounded up, since a remainder of 0.3 ms cut to 0 would make the loop spin. An event ends
        // the wait early, and the queue is emptied before the next advance.
        if (SDL_WaitEventTimeout(&e, int(std::ceil(sleep)))) {
            handle(e);
            while (SDL_PollEvent(&e))
                handle(e);
        }
    }
    // The callback holds this window's address, and the player may outlive the window.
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
