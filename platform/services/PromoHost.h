#pragma once
#include <string>

namespace cb {

// The promotional web host: the build setting, unless the command line
// named another (tests point it at a local server).
class PromoHost {
  public:
    static const std::string& base();
    static void setBase(std::string url);
    // `path` under the host, with exactly one slash between the two.
    static std::string address(const std::string& path);
};

} // namespace cb
