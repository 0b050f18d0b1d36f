// What every coloring-book test stands on: a fresh player and class registry,
// the book's classes and library files, headless sounds and a stored record
// in a folder of its own, removed afterwards.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "coloringbook/BookClasses.h"
#include "platform/core/Random.h"
#include "platform/library/Library.h"
#include "platform/player/Player.h"
#include "platform/render/TextLayout.h"
#include "platform/services/LocalRecord.h"
#include "platform/services/Sound.h"

namespace cb::book::testing {

struct BookWorld {
    std::filesystem::path dataDir;

    // Call with ASSERT_NO_FATAL_FAILURE from a fixture's SetUp.
    void setUp(const std::string& prefix) {
        Player::reset();
        ClassRegistry::clear();
        Random::clearQueue();
        Sound::init(true);
        static int run = 0;
        dataDir = std::filesystem::temp_directory_path() /
                  (prefix + "_" + std::to_string(getpid()) + "_" + std::to_string(++run));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        LocalRecord::setDataDir(dataDir.string());
        LocalRecord::forgetOpenRecords();
        Library::setAssetRoot(CB_ASSETS_DIR);
        text::setFontFolder(CB_ASSETS_DIR "/fonts");
        ASSERT_TRUE(bindBookClasses(nullptr));
        std::string err;
        for (const char* file : {BookLibrary, PagesLibrary})
            ASSERT_TRUE(Library::loadFile(Library::assetRoot() + "/" + file, err)) << err;
        ASSERT_GT(Sound::addFolder(Library::assetRoot() + "/coloringbook/sounds"), 0);
    }

    void tearDown() {
        Player::reset();
        Random::clearQueue();
        Sound::shutdown();
        LocalRecord::forgetOpenRecords();
        LocalRecord::setDataDir({});
        std::filesystem::remove_all(dataDir);
    }
};

} // namespace cb::book::testing
