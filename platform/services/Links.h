#pragma once
#include <string>

namespace cb {

// Opens links in the external browser or store. Only http, https and the
// store's own address form are handed over, to the desktop's opener started
// without a shell and never waited for; anything else is refused with a
// trace line. Until init(false) links are only recorded, so tests and
// headless runs never start a browser.
class Links {
  public:
    static void init(bool headless);
    // The opener program, looked up on PATH (default "xdg-open").
    static void setOpener(std::string program);
    // Whether `url` is a link that open() hands over.
    static bool allowed(const std::string& url);
    // Returns true when the link was handed over (or recorded, headless).
    static bool open(const std::string& url);
    // The last link handed over; "" if none.
    static const std::string& last();
    static void reset();
};

} // namespace cb
