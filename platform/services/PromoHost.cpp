/*
 * Keeps one base string for the whole process, seeded from the build setting at first use;
 * replacing it affects addresses built afterwards.
 */
#include "platform/services/PromoHost.h"

#include "Settings.h"

namespace cb {
namespace {
std::string& current() {
    static std::string base = settings::promoBase;
    return base;
}
} // namespace

const std::string& PromoHost::base() {
    return current();
}

void PromoHost::setBase(std::string url) {
    current() = std::move(url);
}

std::string PromoHost::address(const std::string& path) {
    std::string b = current();
    size_t start = 0;
    while (start < path.size() && path[start] == '/')
        ++start;
    // An empty base gets no slash, so "/a" then gives just "a".
    if (!b.empty() && b.back() != '/') b += '/';
    return b + path.substr(start);
}

} // namespace cb
