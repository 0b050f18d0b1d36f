/*
 * Checks which links Links agrees to open and how it passes them on. The fixture starts each test
 * with init(true), where an opened link can be read back through last(); the opener tests switch
 * to init(false), where the program named by setOpener is really started. Refusals and failed
 * starts are looked up in the shared Trace.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "Settings.h"
#include "platform/core/Trace.h"
#include "platform/services/Links.h"

using namespace cb;
namespace fs = std::filesystem;

namespace {

class LinksTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Trace::clear();
        Links::init(true);
    }
    // The mode and the opener are shared by the whole process, so what the opener tests change is
    // put back here.
    void TearDown() override {
        Links::init(true);
        Links::setOpener("xdg-open");
    }
};

TEST_F(LinksTest, OnlyHttpHttpsAndStoreLinksAreAllowed) {
    const std::string store = settings::storeBase;
    struct Case {
        std::string url;
        bool allowed;
    } cases[] = {
        {"http://promo.example.org/drive/1.txt", true},
        {"https://example.org/", true},
        {"HTTPS://EXAMPLE.ORG/", true},
        {store + "/store/apps/details?id=org.example.sibling1", true},
        {"ftp://example.org/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"httpx://example.org", false},
        {"http:/example.org", false},
        {"http://", false},
        {"", false},
        {"-http://example.org", false},
        {"http://example.org/a b", false},
        {"http://example.org/\nrm -rf", false},
        {std::string("http://example.org/\0x", 21), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Links::allowed(c.url), c.allowed) << c.url;
}

TEST_F(LinksTest, HeadlessLinksAreRecordedAndRefusalsTraced) {
    EXPECT_EQ(Links::last(), "");
    EXPECT_TRUE(Links::open("https://example.org/one"));
    EXPECT_EQ(Links::last(), "https://example.org/one");
    EXPECT_FALSE(Links::open("file:///etc/passwd"));
    EXPECT_EQ(Links::last(), "https://example.org/one") << "a refused link is not handed over";
    ASSERT_FALSE(Trace::lines().empty());
    EXPECT_EQ(Trace::lines().back(),
              "Links: refused \"file:///etc/passwd\": only http, https and store links open");
    // Control characters are traced as ?, which keeps one refusal on one line.
    EXPECT_FALSE(Links::open("http://a\nb"));
    EXPECT_EQ(Trace::lines().back(),
              "Links: refused \"http://a?b\": only http, https and store links open");
    Links::reset();
    EXPECT_EQ(Links::last(), "");
}

// The opener gets the link as its one argument, untouched by any shell.
TEST_F(LinksTest, TheOpenerIsStartedWithoutAShell) {
    fs::path dir = fs::temp_directory_path() / ("cb_links_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path opener = dir / "opener.sh";
    fs::path out = dir / "opener.sh.out";
    // The file's existence is the signal waited for below, so a leftover must not be there.
    fs::remove(out);
    // The script reports its argument count and first argument, then renames the result into
    // place, so the wait cannot see half of it. The temporary stream closes with this statement,
    // before the script is run.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$0.tmp\"\n"
                             "mv \"$0.tmp\" \"$0.out\"\n";
    fs::permissions(opener, fs::perms::owner_all);
    Links::init(false);
    Links::setOpener(opener.string());
    // A shell would split this at & and ; and strip the quotes, so the exact comparison below
    // would fail.
    const std::string url = "https://example.org/a?b=1&c=$(touch%20x);d='e'`f`";
    EXPECT_TRUE(Links::open(url));
    EXPECT_EQ(Links::last(), url);

    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(out) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), "1|" + url);
    EXPECT_FALSE(fs::exists(dir / "x"));
    fs::remove_all(dir);
}

TEST_F(LinksTest, AnOpenerThatCannotStartIsTraced) {
    Links::init(false);
    Links::setOpener("/nonexistent/cb-opener");
    EXPECT_FALSE(Links::open("https://example.org/"));
    // A link counts as opened only if the opener started.
    EXPECT_EQ(Links::last(), "");
    ASSERT_FALSE(Trace::lines().empty());
    // rfind from position 0 tests for a prefix; the system's reason after it is not compared.
    EXPECT_EQ(Trace::lines().back().rfind("Links: cannot start /nonexistent/cb-opener: ", 0), 0u)
        << Trace::lines().back();
}

} // namespace
