#pragma once
#include <functional>
#include <iosfwd>
#include <map>
#include <string>

#include "platform/display/DisplayObject.h"

namespace cb {

// Services the scenario checks ask about. The app fills in what it has;
// a check whose service is missing fails with "not supported".
struct ScenarioServices {
    std::function<std::string()> takeSoundsStarted; // names joined by blanks
    std::function<bool(const std::string&)> soundPlaying;
    std::function<bool()> anySoundPlaying;
    // The record as found in storage: false when nothing was ever written.
    std::function<bool(std::map<std::string, std::string>&)> readRecord;
    std::function<std::string()> lastOpened;
    std::function<std::string()> bannerState;          // shown, hidden or absent
    std::function<std::string()> interstitialState;    // shown or hidden
    std::function<bool(const std::string&)> adCommand; // handover, ready, dismiss
    std::function<bool()> exited;
    // Renders the current frame; pixel reads and shots use its result.
    std::function<void()> render;
    std::function<uint32_t(int, int)> pixel;
    std::function<bool(const std::string&)> writeShot;
};

// Runs a scenario script headless against the player (see the scenario
// language): a virtual clock, emulated touches and keys, and checks.
class ScenarioRunner {
  public:
    // Roots other than `stage`: host, slot1 .. slot4.
    std::function<DisplayObject*(const std::string&)> root;
    ScenarioServices services;

    // Exit status: 0 all checks held, 1 a check failed, 2 the script cannot run.
    int runFile(const std::string& path, std::ostream& out, std::ostream& err);
    int runText(const std::string& text, const std::string& name, std::ostream& out,
                std::ostream& err);

    // The value of a property of an object as the checks see it.
    static std::string property(DisplayObject* o, const std::string& prop, bool& known);
    DisplayObject* resolve(const std::string& path, std::string& why);

  private:
    struct Fatal {
        std::string message;
    };
    void runLine(const std::vector<std::string>& words, const std::string& line);
    void check(bool ok, const std::string& line, const std::string& got);
    void runFrames(long long n);
    void wait(double ms);
    Point position(const std::vector<std::string>& w, size_t at, size_t& used);

    std::string file_;
    int lineNo_ = 0;
    int passed_ = 0, failed_ = 0;
    std::ostream* out_ = nullptr;
    size_t traceMark_ = 0;
};

// Splits a line into words; a text in double quotes is one word, with \" and \\.
// Returns false on an unclosed quote.
bool splitWords(const std::string& line, std::vector<std::string>& words);

} // namespace cb
