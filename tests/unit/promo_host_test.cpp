/*
 * Checks the base address that PromoHost holds statically and how relative paths are joined to it;
 * since each case shares that one value, the fixture restores it after every case.
 */
#include <gtest/gtest.h>

#include "Settings.h"
#include "platform/services/PromoHost.h"

using cb::PromoHost;

namespace {
// Puts the build setting back whatever a case set.
struct PromoHostTest : ::testing::Test {
    void TearDown() override { PromoHost::setBase(cb::settings::promoBase); }
};
} // namespace

TEST_F(PromoHostTest, StartsFromTheBuildSetting) {
    EXPECT_EQ(PromoHost::base(), cb::settings::promoBase);
}

TEST_F(PromoHostTest, JoinsPathsWithOneSlash) {
    struct Case {
        const char* base;
        const char* path;
        const char* want;
    } cases[] = {
        {"http://127.0.0.1:8000/", "drive/1.txt", "http://127.0.0.1:8000/drive/1.txt"},
        {"http://127.0.0.1:8000", "drive/1.txt", "http://127.0.0.1:8000/drive/1.txt"},
        {"http://127.0.0.1:8000/site/", "/drive/2.jpg", "http://127.0.0.1:8000/site/drive/2.jpg"},
        {"http://127.0.0.1:8000/site", "//drive/3.jpg", "http://127.0.0.1:8000/site/drive/3.jpg"},
        {"", "drive/1.txt", "drive/1.txt"},
    };
    // Slashes at the seam collapse to one, so "site" with "//drive/3.jpg" ends in
    // "site/drive/3.jpg". An empty base adds no slash and leaves the path as it was.
    for (const auto& c : cases) {
        PromoHost::setBase(c.base);
        EXPECT_EQ(PromoHost::address(c.path), c.want) << c.base << " + " << c.path;
    }
}
