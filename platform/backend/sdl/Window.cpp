#include "platform/backend/sdl/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/core/Trace.h"
#include "platform/player/Player.h"
#include "platform/render/Renderer.h"

namespace cb {
namespace {

// Time the player may fall behind before a stall (a dragged window, a
// suspended machine) pauses the app instead of racing through missed frames.
constexpr double MaxCatchUpMs = 250;

// Where the design surface sits in a window of w x h: centred, aspect kept.
struct Letterbox {
    double x, y, scale;
};
Letterbox fit(int w, int h) {
    double s = std::min(double(w) / Stage::Width, double(h) / Stage::Height);
    if (!(s > 0)) s = 1;
    return {(w - Stage::Width * s) / 2, (h - Stage::Height * s) / 2, s};
}

// Scales the 800 x 480 picture into a window-sized picture, bilinearly
// and a rectangle at a time: every window pixel is sampled from the same
// place whichever rectangle it is made with, so partial updates leave no seams.
class Scaler {
  public:
    void resize(int w, int h) {
        box_ = fit(w, h);
        auto axis = [&](std::vector<Tap>& taps, int n, double offset, int size) {
            taps.resize(size_t(n));
            for (int i = 0; i < n; ++i) {
                double s = std::clamp((i + 0.5 - offset) / box_.scale - 0.5, 0.0, size - 1.0);
                int at = std::min(int(s), size - 2);
                taps[size_t(i)] = {at, int(std::lround((s - at) * 256))};
            }
        };
        axis(cols_, w, box_.x, Stage::Width);
        axis(rows_, h, box_.y, Stage::Height);
        picture_ = {int(std::ceil(box_.x - 0.5)), int(std::ceil(box_.y - 0.5)),
                    int(std::floor(box_.x + Stage::Width * box_.scale + 0.5)),
                    int(std::floor(box_.y + Stage::Height * box_.scale + 0.5))};
        picture_.w = std::clamp(picture_.w, 0, w) - std::max(picture_.x, 0);
        picture_.h = std::clamp(picture_.h, 0, h) - std::max(picture_.y, 0);
        picture_.x = std::max(picture_.x, 0);
        picture_.y = std::max(picture_.y, 0);
    }
    const Letterbox& box() const { return box_; }
    // The window pixels where the picture lies.
    const SDL_Rect& picture() const { return picture_; }

    // The window pixels that design-surface rectangle r reaches, filter included.
    SDL_Rect reach(const Rect& r) const {
        int x0 = int(std::floor(box_.x + r.x * box_.scale)) - 1;
        int y0 = int(std::floor(box_.y + r.y * box_.scale)) - 1;
        int x1 = int(std::ceil(box_.x + r.right() * box_.scale)) + 1;
        int y1 = int(std::ceil(box_.y + r.bottom() * box_.scale)) + 1;
        SDL_Rect a{x0, y0, x1 - x0, y1 - y0}, out;
        if (!SDL_IntersectRect(&a, &picture_, &out)) return {0, 0, 0, 0};
        return out;
    }

    // Fills `area` of a 32-bit XRGB surface from the picture.
    void scale(const Renderer& from, SDL_Surface* to, const SDL_Rect& area) const {
        const uint8_t* src = from.data();
        int stride = from.stride();
        for (int y = area.y; y < area.y + area.h; ++y) {
            const Tap& ty = rows_[size_t(y)];
            const auto* r0 = reinterpret_cast<const uint32_t*>(src + size_t(ty.at) * stride);
            const auto* r1 = reinterpret_cast<const uint32_t*>(src + size_t(ty.at + 1) * stride);
            auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(to->pixels) +
                                                    size_t(y) * size_t(to->pitch));
            uint32_t fy = uint32_t(ty.weight);
            for (int x = area.x; x < area.x + area.w; ++x) {
                const Tap& tx = cols_[size_t(x)];
                uint32_t fx = uint32_t(tx.weight);
                out[x] =
                    mix(mix(r0[tx.at], r0[tx.at + 1], fx), mix(r1[tx.at], r1[tx.at + 1], fx), fy);
            }
        }
    }

  private:
    struct Tap {
        int at;     // first of two source pixels
        int weight; // of the second, 0 to 256
    };
    static uint32_t mix(uint32_t a, uint32_t b, uint32_t f) {
        // Two channels at once: red and blue, then green (the pixels are opaque).
        uint32_t rb = ((a & 0xFF00FF) * (256 - f) + (b & 0xFF00FF) * f) >> 8;
        uint32_t g = ((a & 0x00FF00) * (256 - f) + (b & 0x00FF00) * f) >> 8;
        return 0xFF000000 | (rb & 0xFF00FF) | (g & 0x00FF00);
    }
    Letterbox box_{0, 0, 1};
    std::vector<Tap> cols_, rows_;
    SDL_Rect picture_{0, 0, 0, 0};
};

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
    int scaledW_ = 0, scaledH_ = 0;
    bool handShown_ = false;
    int pointerShown_ = -1;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
    bool closed_ = false;
};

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
    wantRedraw_ = false;
    if (renderer_.render(player().stage())) changed_ = changed_.united(renderer_.lastChanged());
}

// Sends what changed to the window; returns the window pixels sent.
SDL_Rect Window::present() {
    SDL_Surface* win = SDL_GetWindowSurface(window_);
    if (!win) {
        trace(std::string("The window cannot draw: ") + SDL_GetError());
        return {0, 0, 0, 0};
    }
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
    if (win->w != scaledW_ || win->h != scaledH_) wantFull_ = true;
    if (wantFull_) {
        scaler_.resize(win->w, win->h);
        scaledW_ = win->w;
        scaledH_ = win->h;
        SDL_FillRect(to, nullptr, SDL_MapRGB(to->format, 0, 0, 0));
    }
    SDL_Rect area = wantFull_ ? SDL_Rect{0, 0, win->w, win->h} : scaler_.reach(changed_);
    changed_ = {};
    if (area.w <= 0 || area.h <= 0) {
        wantFull_ = false;
        return {0, 0, 0, 0};
    }
    SDL_LockSurface(to);
    scaler_.scale(renderer_, to, wantFull_ ? scaler_.picture() : area);
    SDL_UnlockSurface(to);
    if (!xrgb) SDL_BlitSurface(staging_, &area, win, &area);
    if (wantFull_) {
        SDL_UpdateWindowSurface(window_);
    } else {
        SDL_UpdateWindowSurfaceRects(window_, &area, 1);
    }
    wantFull_ = false;
    return area;
}

Point Window::toDesign(double wx, double wy) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    Letterbox box = fit(w, h);
    // Presses on the black bars land on the nearest edge of the picture.
    // (Window coordinates: the surface may have more pixels on a dense screen.)
    return {std::clamp((wx - box.x) / box.scale, 0.0, double(Stage::Width)),
            std::clamp((wy - box.y) / box.scale, 0.0, double(Stage::Height))};
}

Point Window::fingerToDesign(const SDL_TouchFingerEvent& f) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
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
            paused += now - p.now() - frameMs;
            now = realNow();
        }
        auto workStart = frameTrace_.on() ? Clock::now() : Clock::time_point{};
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
        if (p.exitRequested()) break;
        // Asleep until the next frame or timer is due, or input comes.
        double sleep = std::max(0.0, p.nextDue() - realNow());
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, int(std::ceil(sleep)))) {
            handle(e);
            while (SDL_PollEvent(&e))
                handle(e);
        }
    }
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
