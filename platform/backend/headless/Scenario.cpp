/*
 * Plays a test script against the player: each line is split into words, and its first word picks
 * a command that moves virtual time, sends input, prints state or checks it. Paths in the script
 * are resolved to display objects, whose properties are turned into text, so that the checks
 * compare strings. Failed checks are counted and the script goes on, while a Fatal thrown from a
 * command ends the run with status 2. The counters, the output stream and the trace mark are
 * members that runText sets before the first line, so the commands rely on being run from there.
 */
#include "platform/backend/headless/Scenario.h"

#include <chrono>
#include <cmath>
#include <deque>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <thread>

#include "platform/core/Random.h"
#include "platform/core/Trace.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/player/Player.h"
#include "platform/services/App.h"

namespace cb {
namespace {

// Whole values below 1e15 print without a decimal point and others with ten significant digits, so
// 3.0 gives "3" and 0.1 + 0.2 gives "0.3". Scripts can therefore write the short form, even in
// checks that compare text.
std::string formatNumber(double v) {
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15) {
        std::ostringstream o;
        o << static_cast<long long>(v);
        return o.str();
    }
    std::ostringstream o;
    o << std::setprecision(10) << v;
    return o.str();
}

// The whole word must be consumed, so "12" is a number and "12px" is not. On failure v may still
// have been overwritten; use it only after a true result.
bool asNumber(const std::string& s, double& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return end && *end == 0;
}

std::string hex(uint32_t rgb) {
    std::ostringstream o;
    o << '#' << std::hex << std::setw(6) << std::setfill('0') << (rgb & 0xFFFFFF);
    return o.str();
}

// Takes exactly the seven-character form that hex() writes: "#ff8000" gives 0xFF8000, and the
// short form "#f80" is refused.
bool parseHex(const std::string& s, uint32_t& rgb) {
    if (s.size() != 7 || s[0] != '#') return false;
    char* end = nullptr;
    unsigned long v = std::strtoul(s.c_str() + 1, &end, 16);
    if (!end || *end) return false;
    rgb = uint32_t(v);
    return true;
}

// Compares as numbers when both sides are numbers, otherwise as text: "10" > "9" holds and "1.0"
// == "1" holds, but "10a" sorts before "9". An operator not listed here falls through to >=, so
// the caller has to pass one that isOp accepts.
bool compare(const std::string& got, const std::string& op, const std::string& want) {
    double a, b;
    int c;
    if (asNumber(got, a) && asNumber(want, b)) {
        c = a < b ? -1 : a > b ? 1 : 0;
    } else {
        c = got.compare(want);
        c = c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    if (op == "==") return c == 0;
    if (op == "!=") return c != 0;
    if (op == "<") return c < 0;
    if (op == "<=") return c <= 0;
    if (op == ">") return c > 0;
    return c >= 0;
}

bool isOp(const std::string& s) {
    return s == "==" || s == "!=" || s == "<" || s == "<=" || s == ">" || s == ">=";
}

// Searches level by level, so the match nearest to `from` wins, and within a level the order
// follows the children lists. `from` itself is not tested. The result is a plain pointer into the
// tree and keeps nothing alive.
DisplayObject* findBreadthFirst(DisplayObject* from,
                                const std::function<bool(DisplayObject*)>& want) {
    std::deque<DisplayObject*> queue;
    if (auto* c = dynamic_cast<DisplayContainer*>(from)) {
        for (auto& ch : c->children())
            queue.push_back(ch.get());
    }
    while (!queue.empty()) {
        DisplayObject* o = queue.front();
        queue.pop_front();
        if (want(o)) return o;
        if (auto* c = dynamic_cast<DisplayContainer*>(o)) {
            for (auto& ch : c->children())
                queue.push_back(ch.get());
        }
    }
    return nullptr;
}

} // namespace

// A quote opens a text only at the start of a word: a"b is one ordinary word, while "a"b gives two
// words, a and b. An empty pair of quotes still yields a word, which lets a check expect an empty
// text. A blank or comment line returns true with no words.
bool splitWords(const std::string& line, std::vector<std::string>& words) {
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        // A comment fills its line; elsewhere '#' begins a word such as #rrggbb.
        if (line[i] == '#' && words.empty()) break;
        std::string w;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char ch = line[i++];
                // A backslash takes the next character literally, whatever it is, so \n in a
                // script gives the letter n and not a line break.
                if (ch == '\\' && i < line.size()) {
                    w += line[i++];
                } else if (ch == '"') {
                    closed = true;
                    break;
                } else {
                    w += ch;
                }
            }
            if (!closed) return false;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                w += line[i++];
        }
        words.push_back(w);
    }
    return true;
}

// Walks from a root to an object one segment at a time. On failure it returns null and puts the
// reason in `why`, which callers add to their messages; on success `why` is left untouched.
DisplayObject* ScenarioRunner::resolve(const std::string& path, std::string& why) {
    // Segments split on dots; each may carry trailing [N] child indexes.
    std::vector<std::string> segs;
    std::string cur;
    for (char ch : path) {
        if (ch == '.') {
            segs.push_back(cur);
            // An opening bracket ends the name before it but stays in the next segment, which
            // marks that segment as an index. For example slot1.board[2][0] becomes slot1, board,
            // [2], [0]. A dot splits everywhere, so a name that contains a dot cannot be written
            // in a path.
            cur.clear();
        } else if (ch == '[' && !cur.empty()) {
            segs.push_back(cur);
            cur = "[";
        } else {
            cur += ch;
        }
    }
    // The last segment is pushed even when empty, so a trailing dot is reported as an empty
    // segment instead of being ignored.
    segs.push_back(cur);
    if (segs.empty() || segs[0].empty()) {
        why = "empty path";
        return nullptr;
    }
    DisplayObject* o = nullptr;
    if (segs[0] == "stage") {
        o = &player().stage();
    } else if (root) {
        o = root(segs[0]);
    }
    if (!o) {
        why = "no root " + segs[0];
        return nullptr;
    }
    for (size_t i = 1; i < segs.size(); ++i) {
        const std::string& s = segs[i];
        if (s.empty()) {
            why = "empty segment";
            return nullptr;
        }
        DisplayObject* next = nullptr;
        // Four kinds of step: [N] takes a child by index, @ finds a class and ~ a name at any
        // depth below, and a bare word asks the container for a child of that name. A step that
        // does not apply, such as an index on an object without children, leaves `next` null and
        // ends in "nothing at".
        if (s[0] == '[') {
            if (s.back() != ']') {
                why = "bad index " + s;
                return nullptr;
            }
            double n;
            auto* c = dynamic_cast<DisplayContainer*>(o);
            if (c && asNumber(s.substr(1, s.size() - 2), n)) next = c->childAt(int(n));
        } else if (s[0] == '@') {
            std::string cls = s.substr(1);
            next = findBreadthFirst(o, [&](DisplayObject* d) { return d->className() == cls; });
        } else if (s[0] == '~') {
            std::string name = s.substr(1);
            next = findBreadthFirst(o, [&](DisplayObject* d) { return d->name() == name; });
        } else if (auto* c = dynamic_cast<DisplayContainer*>(o)) {
            next = c->childByName(s);
        }
        if (!next) {
            why = "nothing at " + s;
            return nullptr;
        }
        o = next;
    }
    return o;
}

// Turns a property into the text that checks and prints use. A null object is accepted: `exists`
// gives "false", and every other name gives "no object" with `known` still true, so callers must
// test the object themselves. Objects that are not clips answer as if they had a single frame, 1,
// that never plays.
std::string ScenarioRunner::property(DisplayObject* o, const std::string& p, bool& known) {
    known = true;
    if (p == "exists") return o ? "true" : "false";
    if (!o) return "no object";
    auto* clip = dynamic_cast<Clip*>(o);
    // These bounds serve left, top, right and bottom, whereas x, y, width and height below come
    // from the object's own accessors; the two sets need not agree.
    Rect b = o->globalBounds();
    if (p == "class") return o->className().empty() ? o->kind() : o->className();
    if (p == "frame") return clip ? formatNumber(clip->currentFrame()) : "1";
    if (p == "globalframe") return clip ? formatNumber(clip->currentGlobalFrame()) : "1";
    if (p == "scene") return clip ? clip->currentScene().name : "";
    if (p == "label") return clip ? clip->currentLabel() : "";
    if (p == "playing") return clip && clip->isPlaying() ? "true" : "false";
    if (p == "visible") return o->visible() ? "true" : "false";
    if (p == "shown") return o->shown() ? "true" : "false";
    if (p == "x") return formatNumber(o->x());
    if (p == "y") return formatNumber(o->y());
    if (p == "width") return formatNumber(o->width());
    if (p == "height") return formatNumber(o->height());
    if (p == "scaleX") return formatNumber(o->scaleX());
    if (p == "scaleY") return formatNumber(o->scaleY());
    if (p == "alpha") return formatNumber(o->alpha());
    if (p == "left") return formatNumber(b.x);
    if (p == "top") return formatNumber(b.y);
    if (p == "right") return formatNumber(b.right());
    if (p == "bottom") return formatNumber(b.bottom());
    if (p == "text") {
        auto* t = dynamic_cast<TextField*>(o);
        return t ? t->text() : "";
    }
    if (p == "tint") {
        const auto& c = o->colorTransform();
        if (c.isIdentity()) return "identity";
        if (c.isTint()) return hex(c.tintColor());
        return "other";
    }
    if (p == "children") {
        auto* c = dynamic_cast<DisplayContainer*>(o);
        return formatNumber(c ? c->numChildren() : 0);
    }
    known = false;
    return {};
}

// Counts a result and writes only failures, with file and line in front. It needs out_, which
// runText sets.
void ScenarioRunner::check(bool ok, const std::string& line, const std::string& got) {
    if (ok) {
        ++passed_;
        return;
    }
    ++failed_;
    *out_ << file_ << ":" << lineNo_ << ": FAIL " << line << " (got " << got << ")\n";
}

// Frame k is due at k * 1000 / frameRate, counted from 0. With 10 frames already run and n = 5,
// the last one wanted is frame 14, which at 25 frames a second means advancing to 560 ms.
void ScenarioRunner::runFrames(long long n) {
    auto& p = player();
    // Without this, n = 0 would compute a target at the frame already run, or before time 0 when
    // no frame has run yet.
    if (n <= 0) return;
    long long last = p.framesRun() + n - 1;
    p.advanceTo(double(last) * 1000.0 / p.frameRate());
}

void ScenarioRunner::wait(double ms) {
    player().advanceTo(player().now() + ms);
}

// Reads a point from the words at `at`: two numbers are stage coordinates, anything else is a path
// whose object's centre is taken. `used` tells the caller how many words were read, 2 or 1, so
// that it can find the words that follow. Bounds with x 10 and width 40 give x = 30.
Point ScenarioRunner::position(const std::vector<std::string>& w, size_t at, size_t& used) {
    if (at >= w.size()) throw Fatal{"a position is missing"};
    double x, y;
    if (at + 1 < w.size() && asNumber(w[at], x) && asNumber(w[at + 1], y)) {
        used = 2;
        return {x, y};
    }
    std::string why;
    DisplayObject* o = resolve(w[at], why);
    if (!o) throw Fatal{"path " + w[at] + " names no object (" + why + ")"};
    used = 1;
    Rect b = o->globalBounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
}

// Runs one command. The words must not be empty; runText skips blank lines for that reason. A
// wrong script, such as an unknown command or a missing word, throws Fatal, while a check that
// does not hold goes through check() and lets the script continue.
void ScenarioRunner::runLine(const std::vector<std::string>& w, const std::string& line) {
    const std::string& cmd = w[0];
    auto& p = player();
    // The count includes the command word itself, so need(2) asks for one argument.
    auto need = [&](size_t n) {
        if (w.size() < n) throw Fatal{"too few words for " + cmd};
    };
    auto number = [&](size_t i) {
        double v;
        if (i >= w.size() || !asNumber(w[i], v)) throw Fatal{"a number is expected in " + cmd};
        return v;
    };
    if (cmd == "frames") {
        need(2);
        runFrames(static_cast<long long>(number(1)));
    } else if (cmd == "wait") {
        need(2);
        wait(number(1));
    } else if (cmd == "sleep") {
        // Real time passes and virtual time stands still: what runs on the
        // real clock (web transfers) goes on; their events land at the next frame.
        need(2);
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(number(1)));
    } else if (cmd == "down" || cmd == "move" || cmd == "up" || cmd == "tap") {
        size_t used = 0;
        Point at = position(w, 1, used);
        if (cmd == "down") p.pointerDown(at.x, at.y);
        if (cmd == "move") p.pointerMove(at.x, at.y);
        if (cmd == "up") p.pointerUp(at.x, at.y);
        // Press and release follow at the same point with no advance of virtual time between them.
        // To hold a press, a script writes down, wait and up.
        if (cmd == "tap") {
            p.pointerDown(at.x, at.y);
            p.pointerUp(at.x, at.y);
        }
    } else if (cmd == "drag") {
        size_t used = 0;
        Point from = position(w, 1, used);
        Point to;
        // The target begins after the start position, at word 2 for a path or word 3 for
        // coordinates. After "by" the numbers are offsets from the start, otherwise they are the
        // target itself.
        size_t i = 1 + used;
        if (i < w.size() && w[i] == "by") {
            to = {from.x + number(i + 1), from.y + number(i + 2)};
        } else {
            to = {number(i), number(i + 1)};
        }
        p.pointerDown(from.x, from.y);
        // Four equal steps: a drag from x 100 to 140 moves to 110, 120, 130 and 140. The last move
        // lands on the target, so the release happens where the pointer already is.
        for (int k = 1; k <= 4; ++k) {
            p.pointerMove(from.x + (to.x - from.x) * k / 4, from.y + (to.y - from.y) * k / 4);
        }
        p.pointerUp(to.x, to.y);
    } else if (cmd == "key") {
        need(2);
        if (w[1] == "back") {
            // As on a device, a Back that nobody cancels ends the app.
            if (!p.keyDown(key::Back, "AC Back")) App::quit();
        } else if (w[1] == "menu") {
            p.keyDown(key::Menu, "Menu");
        } else {
            // A one-byte word sends its byte as the key code, so "a" sends 97. Longer words share
            // one code and are told apart by the name passed beside it.
            int code = w[1].size() == 1 ? static_cast<unsigned char>(w[1][0]) : 0x40000000;
            p.keyDown(code, w[1]);
        }
    } else if (cmd == "random") {
        for (size_t i = 1; i < w.size(); ++i) {
            double v = number(i);
            // 1 itself is refused because code that scales a random value to an index, such as
            // int(v * n), would get n, one past the end.
            if (v < 0 || v >= 1) throw Fatal{"random values lie in [0, 1)"};
            Random::queue(v);
        }
    } else if (cmd == "ad") {
        need(2);
        if (!services.adCommand || !services.adCommand(w[1])) {
            throw Fatal{"ad " + w[1] + " is not possible with this advertising mode"};
        }
    } else if (cmd == "shot") {
        need(2);
        if (!services.writeShot) throw Fatal{"shot is not supported"};
        // Drawing comes first so that the picture shows the state after the preceding commands and
        // not an earlier frame.
        if (services.render) services.render();
        if (!services.writeShot(w[1])) throw Fatal{"cannot write " + w[1]};
    } else if (cmd == "print") {
        // Prints leave the pass and fail counts and the trace mark alone, so they can be added to
        // a script without changing its checks on the trace.
        need(2);
        if (w[1] == "trace") {
            for (auto& l : Trace::lines())
                *out_ << "trace: " << l << "\n";
        } else if (w[1] == "sounds-started") {
            *out_ << "sounds-started = "
                  << (services.takeSoundsStarted ? services.takeSoundsStarted() : "") << "\n";
        } else if (w[1] == "record") {
            need(3);
            std::map<std::string, std::string> rec;
            bool any = services.readRecord && services.readRecord(rec);
            auto it = rec.find(w[2]);
            *out_ << "record " << w[2] << " = " << (any && it != rec.end() ? it->second : "absent")
                  << "\n";
        } else {
            need(3);
            std::string why;
            DisplayObject* o = resolve(w[1], why);
            // A missing object is fatal here, unlike in `expect`, where it counts as a failed
            // check. `exists` is let through because property() can answer it for null.
            if (!o && w[2] != "exists")
                throw Fatal{"path " + w[1] + " names no object (" + why + ")"};
            bool known;
            std::string v = property(o, w[2], known);
            if (!known) throw Fatal{"unknown property " + w[2]};
            *out_ << w[1] << " " << w[2] << " = " << v << "\n";
        }
    } else if (cmd == "expect") {
        need(3);
        const std::string& what = w[1];
        if (what == "sounds-started") {
            std::string got = services.takeSoundsStarted ? services.takeSoundsStarted() : "";
            std::string want;
            // The remaining words are joined by single blanks to match the service's format, so
            // the full list must agree, in order and with repeats.
            for (size_t i = 2; i < w.size(); ++i)
                want += (i > 2 ? " " : "") + w[i];
            if (want == "none") want.clear();
            check(got == want, line, got.empty() ? "none" : got);
        } else if (what == "sound") {
            need(4);
            if (!services.soundPlaying) throw Fatal{"sound checks are not supported"};
            bool playing = w[2] == "any" ? services.anySoundPlaying() : services.soundPlaying(w[2]);
            if (w[3] != "playing" && w[3] != "silent")
                throw Fatal{"expect sound NAME playing|silent"};
            check(playing == (w[3] == "playing"), line, playing ? "playing" : "silent");
        } else if (what == "trace") {
            const auto& lines = Trace::lines();
            // The search starts at the mark, and a hit moves the mark past the line found. With
            // lines a, b, c, expecting a and then c passes, but expecting b after that fails. A
            // miss leaves the mark where it was, so later checks are not disturbed.
            size_t i = traceMark_;
            while (i < lines.size() && lines[i] != w[2])
                ++i;
            bool ok = i < lines.size();
            if (ok) traceMark_ = i + 1;
            check(ok, line, "no such line after the mark");
        } else if (what == "record") {
            need(4);
            std::map<std::string, std::string> rec;
            bool any = services.readRecord && services.readRecord(rec);
            // The word count is reserved for the number of entries, so an entry with that name
            // cannot be checked by value. A record that was never written counts as 0.
            if (w[2] == "count") {
                std::string got = formatNumber(any ? double(rec.size()) : 0);
                check(compare(got, "==", w[3]), line, got);
            } else {
                auto it = rec.find(w[2]);
                // The quotes keep a stored text "absent" apart from an entry that is not there,
                // both in the message and in the comparison below.
                std::string got = any && it != rec.end() ? "\"" + it->second + "\"" : "absent";
                bool ok = w[3] == "absent" ? got == "absent"
                                           : (any && it != rec.end() && it->second == w[3]);
                check(ok, line, got);
            }
        } else if (what == "opened") {
            std::string got = services.lastOpened ? services.lastOpened() : "";
            check(w[2] == "none" ? got.empty() : got == w[2], line, got.empty() ? "none" : got);
        } else if (what == "banner" || what == "interstitial") {
            auto& q = what == "banner" ? services.bannerState : services.interstitialState;
            // Without an advertising service the answers are those of an app that shows no ads, so
            // such checks still work instead of being fatal.
            std::string got = q ? q() : (what == "banner" ? "absent" : "hidden");
            check(got == w[2], line, got);
        } else if (what == "pointer") {
            std::string got = p.systemPointerShown() ? "shown" : "hidden";
            check(got == w[2], line, got);
        } else if (what == "exited") {
            // The app's own answer takes precedence; the player's exit request is used when the
            // app supplies none.
            bool ex = services.exited ? services.exited() : p.exitRequested();
            std::string got = ex ? "yes" : "no";
            check(got == w[2], line, got);
        } else if (what == "pixel") {
            need(5);
            uint32_t want;
            if (!parseHex(w[4], want)) throw Fatal{"a colour is written #rrggbb"};
            double tol = w.size() > 5 ? number(5) : 0;
            if (!services.pixel) throw Fatal{"pixel checks are not supported"};
            if (services.render) services.render();
            uint32_t got = services.pixel(int(number(2)), int(number(3)));
            bool ok = true;
            // The tolerance applies to each channel separately, and the top byte is ignored. With
            // a tolerance of 2, #82807e matches #808080 because the channels differ by 2, 0 and 2.
            for (int sh : {16, 8, 0}) {
                int a = int((got >> sh) & 0xFF), b = int((want >> sh) & 0xFF);
                if (std::abs(a - b) > tol) ok = false;
            }
            check(ok, line, hex(got));
        } else {
            // The general form is path, property, operator, value. The value is a single word, so
            // a text with blanks has to be quoted; words after it are ignored.
            need(5);
            if (!isOp(w[3])) throw Fatal{"unknown comparison " + w[3]};
            std::string why;
            DisplayObject* o = resolve(w[1], why);
            bool known;
            std::string got = property(o, w[2], known);
            if (!known) throw Fatal{"unknown property " + w[2]};
            if (!o && w[2] != "exists") {
                check(false, line, "no object: " + why);
            } else {
                check(compare(got, w[3], w[4]), line, got);
            }
        }
    } else {
        throw Fatal{"unknown command " + cmd};
    }
}

// Resets the counts and the trace mark, so one runner can play several scripts in turn. A status
// of 2 returns at once without the summary line; a script with no checks gives 0.
int ScenarioRunner::runText(const std::string& text, const std::string& name, std::ostream& out,
                            std::ostream& err) {
    file_ = name;
    out_ = &out;
    passed_ = failed_ = 0;
    traceMark_ = 0;
    std::istringstream in(text);
    std::string line;
    lineNo_ = 0;
    while (std::getline(in, line)) {
        ++lineNo_;
        std::vector<std::string> words;
        if (!splitWords(line, words)) {
            err << name << ":" << lineNo_ << ": an unclosed quote\n";
            return 2;
        }
        if (words.empty()) continue;
        // The line is kept as written, quotes included, for failure messages. getline removes only
        // the line feed, so a carriage return from a CRLF file must be cut here or it would end up
        // inside the message.
        std::string trimmed = line;
        while (!trimmed.empty() && (trimmed.back() == '\r' || trimmed.back() == ' '))
            trimmed.pop_back();
        size_t start = trimmed.find_first_not_of(" \t");
        trimmed = trimmed.substr(start == std::string::npos ? 0 : start);
        try {
            runLine(words, trimmed);
        } catch (const Fatal& f) {
            err << name << ":" << lineNo_ << ": " << f.message << "\n";
            return 2;
        }
    }
    out << passed_ << " passed, " << failed_ << " failed\n";
    return failed_ ? 1 : 0;
}

// The path also serves as the name in messages. An empty file is not an error: it runs as a script
// without checks.
int ScenarioRunner::runFile(const std::string& path, std::ostream& out, std::ostream& err) {
    std::ifstream in(path);
    if (!in) {
        err << path << ": cannot read the scenario\n";
        return 2;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return runText(ss.str(), path, out, err);
}

} // namespace cb
