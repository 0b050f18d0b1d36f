/*
 * Checks LocalRecord, which keeps named sets of texts as JSON files, against real files in a
 * temporary folder. The fixture gives each test a data folder path of its own with no record open
 * and an empty trace. Tests plant a file or flush a record, then compare the open object, what
 * readStored finds and the raw bytes. A record someone still holds is shared, so a test that wants
 * the file read again must first drop its handles or forget the open records. Two tests fork a
 * child, to fail a write or to kill it halfway.
 */
#include "platform/services/LocalRecord.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "coloringbook/ProgressRecord.h"
#include "platform/core/Trace.h"

namespace fs = std::filesystem;
using cb::LocalRecord;

namespace {

// Reads in binary so that bytes are compared unchanged. A file that cannot be opened gives an
// empty string.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces the whole file. The folder must already exist, and the stream closes on return, so the
// bytes can be read by the next statement.
void spit(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Looks for the part within single trace lines; a text spread over two lines is not found.
bool traceHas(const std::string& part) {
    const auto& lines = cb::Trace::lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// rfind with position 0 matches only at the start of the name. A missing folder gives an empty
// list, and the entries come in no fixed order.
std::vector<fs::path> filesIn(const fs::path& dir, const std::string& prefix) {
    std::vector<fs::path> out;
    if (!fs::is_directory(dir)) return out;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
    }
    return out;
}

class LocalRecordTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the chosen name into this buffer, so it must be an array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/cb-record-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root_ = tmpl;
        // Only the path is set; the folder itself is not made, so a test can see who creates it.
        dir_ = root_ / "data";
        LocalRecord::setDataDir(dir_.string());
        LocalRecord::forgetOpenRecords();
        cb::Trace::setEcho(false);
        cb::Trace::clear();
    }
    void TearDown() override {
        LocalRecord::forgetOpenRecords();
        LocalRecord::setDataDir("");
        cb::Trace::setEcho(true);
        // With an error code the clean-up does not throw, even when a test has left the folder in
        // an odd state.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

  public:
    // Public, like the fields below, because the break and mend steps of the failed-write test
    // reach them through a LocalRecordTest reference, which protected access from a derived test
    // would not allow.
    fs::path file(const std::string& name = "repe1") const { return dir_ / (name + ".json"); }
    // An empty data folder, no record open and no trace: each case of a table.
    void emptyFolder() {
        // Unlike SetUp this leaves an existing folder behind, since the cases go on to plant files
        // in it with spit.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        LocalRecord::forgetOpenRecords();
        cb::Trace::clear();
    }
    fs::path root_, dir_;
};

TEST_F(LocalRecordTest, WritesAndReadsBack) {
    auto rec = LocalRecord::open("repe1");
    ASSERT_TRUE(rec);
    EXPECT_TRUE(rec->keys().empty());
    EXPECT_FALSE(fs::exists(dir_)) << "the folder is made on the first write, not on open";

    // Chosen for what JSON must escape or carry through: quotes, a backslash, control characters,
    // characters of two, three and four bytes, and a text that is empty but present.
    const LocalRecord::Values values = {{"s1p1", "3"},
                                        {"quote\"and\\slash", "line\nbreak\ttab"},
                                        {"colour", "r\xC3\xB6t \xE7\xBA\xA2 \xF0\x9F\x96\x8D"},
                                        {"empty", ""}};
    for (const auto& [k, v] : values)
        rec->set(k, v);
    // A second set on the same key replaces the first text, so only "4" may reach the file.
    rec->set("s1p1", "4");
    ASSERT_TRUE(rec->flush());

    auto expected = values;
    expected["s1p1"] = "4";
    EXPECT_EQ(rec->values(), expected);
    EXPECT_EQ(LocalRecord::readStored("repe1"), expected);
    EXPECT_EQ(rec->path(), file().string());

    // The file is a plain JSON object of texts.
    const auto doc = nlohmann::json::parse(slurp(file()));
    ASSERT_TRUE(doc.is_object());
    EXPECT_EQ(doc.at("s1p1"), "4");
    EXPECT_TRUE(filesIn(dir_, ".repe1").empty()) << "no temporary file is left behind";

    // Both steps are needed before the file is really read again; a handle still held would keep
    // the old object in use.
    rec.reset();
    LocalRecord::forgetOpenRecords();
    auto again = LocalRecord::open("repe1");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->values(), expected);
    EXPECT_EQ(again->get("s1p1"), "4");
    // An absent key gives no value, which differs from the key "empty", whose stored text has no
    // characters.
    EXPECT_EQ(again->get("missing"), std::nullopt);
    EXPECT_TRUE(cb::Trace::lines().empty());
}

TEST_F(LocalRecordTest, SameNameIsSameObjectWhileHeld) {
    auto a = LocalRecord::open("repe1");
    auto b = LocalRecord::open("repe1");
    auto other = LocalRecord::open("other");
    // Compares the handles, so equality means one shared object and not merely equal contents.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, other);
    a->set("k", "v");
    EXPECT_EQ(b->get("k"), "v") << "unflushed texts are seen through every holder";
    EXPECT_FALSE(LocalRecord::readStored("repe1")) << "nothing reaches storage before flush";

    a.reset();
    b.reset();
    // No forgetOpenRecords here: dropping the last two handles is enough, and the unflushed text
    // goes with them.
    auto fresh = LocalRecord::open("repe1");
    EXPECT_FALSE(fresh->get("k")) << "a record no one held is read again from storage";
}

TEST_F(LocalRecordTest, KeysItDoesNotKnowGoBackWithEveryWrite) {
    fs::create_directories(dir_);
    // The value of x is written as an escape and must come back as the two bytes C3 A9. The
    // unknown key has to survive a write by code that never touches it.
    spit(file(), R"({"s1p1":"2","fromANewerBuild":"keep me","x":"\u00e9"})");
    auto rec = LocalRecord::open("repe1");
    rec->set("s1p1", "5");
    ASSERT_TRUE(rec->flush());
    const LocalRecord::Values expected = {
        {"s1p1", "5"}, {"fromANewerBuild", "keep me"}, {"x", "\xC3\xA9"}};
    EXPECT_EQ(LocalRecord::readStored("repe1"), expected);
    // Keys are listed in sorted order, whatever their order in the file.
    EXPECT_EQ(rec->keys(), (std::vector<std::string>{"fromANewerBuild", "s1p1", "x"}));
}

TEST_F(LocalRecordTest, RefusesNamesThatCouldLeaveTheFolder) {
    // The explicit length 5 keeps the NUL and the letter after it in the name; without it the
    // string would end at "nul" and be accepted. 129 characters is one over the longest name
    // allowed below.
    const std::vector<std::string> refused = {"",
                                              "..",
                                              "../escape",
                                              "a/b",
                                              "/etc/passwd",
                                              "a.json",
                                              "sp ace",
                                              std::string("nul\0x", 5),
                                              std::string(129, 'a')};
    for (const auto& name : refused) {
        // Cleared for each name, so the "refused" line found must come from this one.
        cb::Trace::clear();
        EXPECT_EQ(LocalRecord::open(name), nullptr) << name;
        EXPECT_TRUE(traceHas("refused")) << name;
        EXPECT_FALSE(LocalRecord::readStored(name)) << name;
    }
    for (const auto& name : std::vector<std::string>{"repe1", "A-z_09", std::string(128, 'a')}) {
        EXPECT_NE(LocalRecord::open(name), nullptr) << name;
    }
    // Where "../escape" would have led, had it been joined to the data folder.
    EXPECT_FALSE(fs::exists(root_ / "escape.json"));
}

TEST_F(LocalRecordTest, UnreadableFileGivesEmptyRecordAndIsKeptAside) {
    // `traced` is the reason expected in the trace: text that does not parse, bytes that are not
    // UTF-8, or the type found where an object should be.
    struct Case {
        const char* what;
        std::string bytes;
        const char* traced;
    };
    const std::vector<Case> cases = {
        {"truncated", R"({"s1p1":"3","s1p2":"1)", "not JSON"},
        {"empty", "", "not JSON"},
        {"garbage bytes", std::string("\x00\x01\x7f{\"\x00", 6), "not JSON"},
        {"array", R"(["s1p1","3"])", "array"},
        {"top-level text", R"("repe1")", "string"},
        {"non-UTF-8 value", "{\"s1p1\":\"\xff\xfe\"}", "not UTF-8"},
        {"overlong UTF-8", "{\"s1p1\":\"\xc0\xaf\"}", "not UTF-8"},
        {"UTF-16 surrogate", "{\"s1p1\":\"\xed\xa0\x80\"}", "not UTF-8"},
        {"trailing junk", R"({"s1p1":"3"} {"s1p1":"4"})", "not JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        emptyFolder();
        spit(file(), c.bytes);

        // Asked before the open, while the bad file is still under its own name; after both calls
        // there must be exactly one file set aside.
        EXPECT_FALSE(LocalRecord::readStored("repe1"));
        auto rec = LocalRecord::open("repe1");
        ASSERT_TRUE(rec);
        EXPECT_TRUE(rec->keys().empty());
        EXPECT_TRUE(traceHas("\"repe1\": unreadable")) << cb::Trace::lines().size();
        EXPECT_TRUE(traceHas(c.traced));

        const auto aside = filesIn(dir_, "repe1.json.bad-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(slurp(aside[0]), c.bytes);
        EXPECT_TRUE(traceHas(aside[0].string()));

        // The name is free again after the bad file was moved, so a normal write works and leaves
        // the moved bytes alone.
        rec->set("s1p1", "1");
        ASSERT_TRUE(rec->flush());
        EXPECT_EQ(LocalRecord::readStored("repe1"), (LocalRecord::Values{{"s1p1", "1"}}));
        EXPECT_EQ(slurp(aside[0]), c.bytes) << "the bad file is never overwritten";
    }
}

namespace {

// The folder's entries by name; a set-aside file's stamp is cut off.
std::vector<std::string> listing(const fs::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::string name = e.path().filename().string();
        // ".bad-" has five characters, so the cut comes right after it: "repe1.json.bad-17"
        // becomes "repe1.json.bad-". The expected lists can then be written without the changing
        // part.
        if (const auto bad = name.find(".bad-"); bad != std::string::npos) name.resize(bad + 5);
        out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
}

void makeOld(const fs::path& p) {
    // Eleven minutes back is old enough for an open to count a temporary file as abandoned; one
    // written just now is left alone.
    fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::minutes(11));
}

void makeSocket(const fs::path& p) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // sun_path is a small fixed array. The size must be strictly less, to leave room for the
    // ending NUL that strcpy adds.
    ASSERT_LT(p.string().size(), sizeof addr.sun_path);
    std::strcpy(addr.sun_path, p.c_str());
    // Binding is what creates the socket's entry in the folder, and the entry stays after the
    // descriptor is closed.
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
}

} // namespace

// What the folder holds under and beside the record's name when it opens.
// An open must never block, whatever the name is, and must give up only
// what cannot be read.
TEST_F(LocalRecordTest, OddThingsInTheFolderOnOpen) {
    using Make = std::function<void(const fs::path& dir, const fs::path& record)>;
    struct Case {
        const char* what;
        Make make;
        LocalRecord::Values opened;      // the record's texts after open
        std::vector<std::string> folder; // the folder after open
        const char* traced;              // part of a trace line
        nlohmann::json written;          // the file after a write of "new": "1"
    };
    // When nothing of the old file can be read, a write produces a file with the new key alone.
    const nlohmann::json justNew = {{"new", "1"}};
    const std::vector<Case> cases = {
        {"FIFO",
         [](auto&, auto& rec) { ASSERT_EQ(::mkfifo(rec.c_str(), 0600), 0); },
         {},
         {"repe1.json.bad-"},
         "not a regular file",
         justNew},
        {"socket",
         [](auto&, auto& rec) { makeSocket(rec); },
         {},
         {"repe1.json.bad-"},
         "not a regular file",
         justNew},
        {"device",
         [](auto&, auto& rec) { fs::create_symlink("/dev/zero", rec); },
         {},
         {"repe1.json.bad-"},
         "not a regular file",
         justNew},
        {"folder",
         [](auto&, auto& rec) {
             // The folder has something in it, so it has to be moved aside whole; it could not be
             // removed as an empty one.
             fs::create_directory(rec);
             spit(rec / "inside", "x");
         },
         {},
         {"repe1.json.bad-"},
         "not a regular file",
         justNew},
        {"a number under one key",
         [](auto&, auto& rec) { spit(rec, R"({"PS1_3": 5, "PS1_4": "7$"})"); },
         {{"PS1_4", "7$"}},
         {"repe1.json"},
         "1 key holds no text and reads as absent (\"PS1_3\")",
         {{"PS1_3", 5}, {"PS1_4", "7$"}, {"new", "1"}}},
        {"values of every other type",
         [](auto&, auto& rec) {
             // Four keys hold no text: a, n, f and new. The first three go back to the file
             // unchanged, while "new" is replaced by the text the test sets later.
             spit(rec, R"({"a": {"b": [1, true]}, "n": null, "t": "x", "f": 1.5, "new": false})");
         },
         {{"t", "x"}},
         {"repe1.json"},
         "4 keys hold no text",
         {{"a", {{"b", {1, true}}}}, {"n", nullptr}, {"t", "x"}, {"f", 1.5}, {"new", "1"}}},
        {"temporary files of interrupted writes",
         [](auto& dir, auto& rec) {
             spit(rec, R"({"PS1_1": "3$"})");
             // Only the first name is removed. The others differ in one point each: too young,
             // seven characters at the end instead of six, another record's name (two of them), or
             // no leading dot.
             for (const char* f :
                  {".repe1.json.tmp-AbC123", ".repe1.json.tmp-young1", ".repe1.json.tmp-AbC1234",
                   ".repe12.json.tmp-AbC123", ".other.json.tmp-AbC123", "repe1.json.tmp-AbC123"}) {
                 spit(dir / f, "{");
                 if (std::string(f) != ".repe1.json.tmp-young1") makeOld(dir / f);
             }
             // Right name and old enough, but a folder, so it stays as well.
             fs::create_directory(dir / ".repe1.json.tmp-Dir123");
             makeOld(dir / ".repe1.json.tmp-Dir123");
         },
         {{"PS1_1", "3$"}},
         {".other.json.tmp-AbC123", ".repe1.json.tmp-AbC1234", ".repe1.json.tmp-Dir123",
          ".repe1.json.tmp-young1", ".repe12.json.tmp-AbC123", "repe1.json",
          "repe1.json.tmp-AbC123"},
         "removed 1 temporary file of an interrupted write",
         {{"PS1_1", "3$"}, {"new", "1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        emptyFolder();
        // Some of the steps use ASSERT, which would only leave the step itself; this stops the
        // test if the case could not be set up.
        ASSERT_NO_FATAL_FAILURE(c.make(dir_, file()));

        // Runs on another thread so that an open that hangs can be noticed after five seconds
        // instead of stopping the whole run.
        auto opening = std::async(std::launch::async, [] { return LocalRecord::open("repe1"); });
        if (opening.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
            ADD_FAILURE() << "the open blocked";
            // A writer lets an open that waits on a FIFO go on.
            const int fd = ::open(file().c_str(), O_WRONLY | O_NONBLOCK);
            // With O_NONBLOCK this open does not wait either: if nobody is reading the FIFO it
            // fails with -1, and there is nothing to close. Without a writer, the get below could
            // wait forever.
            if (fd >= 0) ::close(fd);
        }
        auto rec = opening.get();
        ASSERT_TRUE(rec);
        EXPECT_EQ(rec->values(), c.opened);
        EXPECT_EQ(listing(dir_), c.folder);
        EXPECT_TRUE(traceHas(c.traced))
            << (cb::Trace::lines().empty() ? "" : cb::Trace::lines()[0]);

        rec->set("new", "1");
        ASSERT_TRUE(rec->flush());
        // Compared as parsed JSON, so spacing and key order in the file do not matter.
        EXPECT_EQ(nlohmann::json::parse(slurp(file())), c.written);
    }
}

// The book's record: a stored value of the wrong type costs only its key.
TEST_F(LocalRecordTest, ProgressKeyWithAWrongTypeGetsItsDefaultAlone) {
    fs::create_directories(dir_);
    spit(file(), R"({"PS1_3": 5, "PS1_4": "7$"})");
    cb::book::ProgressRecord progress;
    progress.open();
    // Defaults come after the open, since they fill only the keys the stored record left without a
    // text.
    progress.giveDefaults();
    EXPECT_EQ(progress.text("PS1_3"), "   ");
    EXPECT_EQ(progress.text("PS1_4"), "7$");
    EXPECT_EQ(progress.text("PS1_5"), "   ");
    EXPECT_TRUE(filesIn(dir_, "repe1.json.bad-").empty());
    ASSERT_TRUE(progress.flush());
    const auto stored = LocalRecord::readStored("repe1");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->size(), 127u);
    // The number 5 is gone from the file here, because the default was set under that key. A plain
    // LocalRecord with no such set writes the number back.
    EXPECT_EQ(stored->at("PS1_3"), "   ");
    EXPECT_EQ(stored->at("PS1_4"), "7$");
}

TEST_F(LocalRecordTest, SecondBadFileGetsItsOwnName) {
    fs::create_directories(dir_);
    // Each open moves the bad file away, so the second spit creates a new one. The second move
    // must then pick a name that does not replace the first file.
    for (const char* bytes : {"first bad", "second bad"}) {
        LocalRecord::forgetOpenRecords();
        spit(file(), bytes);
        ASSERT_TRUE(LocalRecord::open("repe1"));
    }
    auto aside = filesIn(dir_, "repe1.json.bad-");
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents = {slurp(aside[0]), slurp(aside[1])};
    // Sorted because the folder lists the two files in no fixed order.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first bad", "second bad"}));
}

TEST_F(LocalRecordTest, RefusesTextThatIsNotUtf8) {
    auto rec = LocalRecord::open("repe1");
    rec->set("s1p1", "ok");
    // A refused text leaves the earlier "ok" in place, and a refused key adds no entry. The record
    // stays usable, as the flush below shows.
    rec->set("s1p1", "\xff");
    rec->set("\xfe", "x");
    EXPECT_EQ(rec->values(), (LocalRecord::Values{{"s1p1", "ok"}}));
    EXPECT_TRUE(traceHas("not UTF-8"));
    EXPECT_TRUE(rec->flush());
}

// Root ignores permission bits, so each case breaks the write in a way that
// holds for root too.
TEST_F(LocalRecordTest, FailedWriteKeepsOldFileAndNewTexts) {
    struct Case {
        const char* what;
        std::function<void(LocalRecordTest&)> breakIt, mendIt;
    };
    const std::vector<Case> cases = {
        {"a plain file where the data folder goes",
         [](LocalRecordTest& t) {
             // The real folder is moved out of the way and not deleted, so the old file can be
             // checked byte for byte once it is back.
             fs::rename(t.dir_, t.root_ / "moved");
             spit(t.dir_, "x");
         },
         [](LocalRecordTest& t) {
             fs::remove(t.dir_);
             fs::rename(t.root_ / "moved", t.dir_);
         }},
        {"a folder where the file goes",
         [](LocalRecordTest& t) {
             fs::rename(t.file(), t.root_ / "moved.json");
             // Now a folder that is not empty sits under the record's file name, so the new file
             // cannot take that name.
             fs::create_directories(t.file() / "inside");
         },
         [](LocalRecordTest& t) {
             fs::remove_all(t.file());
             fs::rename(t.root_ / "moved.json", t.file());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root_);
        fs::create_directories(dir_);
        LocalRecord::setDataDir(dir_.string());
        LocalRecord::forgetOpenRecords();
        cb::Trace::clear();
        spit(file(), R"({"s1p1":"old"})");

        // Opened before the damage, so the record starts from the old text and only the write
        // meets the obstacle.
        auto rec = LocalRecord::open("repe1");
        c.breakIt(*this);
        rec->set("s1p1", "new");
        EXPECT_FALSE(rec->flush());
        EXPECT_TRUE(traceHas("\"repe1\": not written"));
        // The failed flush must not roll the text back, or the second try below would have nothing
        // new to write.
        EXPECT_EQ(rec->get("s1p1"), "new");
        EXPECT_TRUE(filesIn(dir_, ".repe1").empty());

        c.mendIt(*this);
        // Read after the mending but before the next flush, to show that the failed attempt never
        // touched the stored file.
        EXPECT_EQ(slurp(file()), R"({"s1p1":"old"})");
        EXPECT_TRUE(rec->flush()) << "the texts kept in memory are written on the next try";
        EXPECT_EQ(LocalRecord::readStored("repe1"), (LocalRecord::Values{{"s1p1", "new"}}));
    }
}

// A full disk, made real for root with a file size limit, in a child process
// so the limit does not reach the rest of the tests.
TEST_F(LocalRecordTest, FullDiskKeepsOldFileWhole) {
    fs::create_directories(dir_);
    const std::string old = R"({"s1p1":"old","s1p2":"2"})";
    spit(file(), old);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Going over the size limit raises SIGXFSZ, which ends the process by default. Ignored,
        // the write returns an error instead, which is the case wanted here.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit lim{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &lim);
        auto rec = LocalRecord::open("repe1");
        // 100000 characters against a limit of 4096 bytes, so the write must fail part of the way.
        rec->set("s1p1", std::string(100000, 'n'));
        const bool wrote = rec->flush();
        const bool kept = rec->get("s1p1") == std::string(100000, 'n') && rec->get("s1p2") == "2";
        const bool traced = traceHas("write failed");
        // _exit leaves at once, so the child does not run the fixture's TearDown and remove the
        // folder the parent still checks. The code tells which check failed first.
        _exit(wrote ? 1 : !kept ? 2 : !traced ? 3 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // False if a signal ended the child, in which case there would be no exit code to read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: flush said yes, 2: texts lost, 3: no trace";
    EXPECT_EQ(slurp(file()), old);
    EXPECT_TRUE(filesIn(dir_, ".repe1").empty());
}

// Depends on both numbers, so a value from another generation or key is recognised. Generation 3,
// key 2 gives "g3-k2-" and then 902 times "f", since (3 + 2) % 26 is 5.
std::string generationValue(long gen, int key) {
    return "g" + std::to_string(gen) + "-k" + std::to_string(key) + "-" +
           std::string(900 + key, char('a' + (gen + key) % 26));
}

// A child rewrites a big record as fast as it can and is killed at random
// moments; whatever storage holds afterwards is one whole generation.
TEST_F(LocalRecordTest, KilledMidWriteLeavesOldOrNewWhole) {
    constexpr int kKeys = 127, kRounds = 80;
    auto fill = [](LocalRecord& rec, long gen) {
        // The generation is stored beside the 127 keys, which makes 128 entries, and tells the
        // check below which values to expect.
        rec.set("gen", std::to_string(gen));
        for (int k = 0; k < kKeys; ++k)
            rec.set("k" + std::to_string(k), generationValue(gen, k));
    };
    // Generation 0 is written here, then written again the way a child does
    // (read, fill, write); the cost of that sets the window the kills fall in,
    // so slow builds (sanitizers) still see kills inside and between writes.
    auto cycle = [&] {
        auto rec = LocalRecord::open("repe1");
        fill(*rec, 0);
        EXPECT_TRUE(rec->flush());
        rec.reset();
        LocalRecord::forgetOpenRecords();
    };
    cycle();
    const auto t0 = std::chrono::steady_clock::now();
    // Only the second cycle is timed, because it finds a file to read first, as a child does.
    cycle();
    const auto oneWrite = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - t0);
    // Up to four write times plus 2 ms. If one cycle takes 5000 microseconds, kills fall between 0
    // and 22000.
    std::uniform_int_distribution<long> delay(0, 4 * oneWrite.count() + 2000);

    // The fixed seed gives the same delays on each run with the same window, though where a kill
    // lands still depends on the machine.
    std::mt19937 rng(20240607);
    long lastSeen = 0;
    for (int round = 0; round < kRounds; ++round) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            auto rec = LocalRecord::open("repe1");
            // Goes on from the generation found in storage, so numbers only grow from round to
            // round.
            long gen = std::stol(rec->get("gen").value_or("0"));
            for (;;) {
                fill(*rec, ++gen);
                // The child never leaves the loop by itself unless a write fails, and the exit
                // then shows up below as a child that was not ended by a signal.
                if (!rec->flush()) _exit(3);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        // The child must be gone before the file is read, or it could still be writing.
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";

        const auto stored = LocalRecord::readStored("repe1");
        ASSERT_TRUE(stored) << "round " << round << ": the file is not a whole record";
        ASSERT_EQ(stored->size(), size_t(kKeys + 1));
        const long gen = std::stol(stored->at("gen"));
        // Equal is allowed: a child killed before its first write finished leaves the previous
        // generation in place.
        ASSERT_GE(gen, lastSeen) << "an older generation came back";
        for (int k = 0; k < kKeys; ++k) {
            ASSERT_EQ(stored->at("k" + std::to_string(k)), generationValue(gen, k))
                << "key " << k << " is from another generation than " << gen;
        }
        lastSeen = gen;
    }
    // Guards against a run that proves nothing, where every child was killed before finishing a
    // single write.
    EXPECT_GT(lastSeen, 0) << "no writer ever finished a write";
    // Each temporary file left behind is a kill that landed inside a write.
    EXPECT_FALSE(filesIn(dir_, ".repe1.json.tmp-").empty()) << "no kill landed inside a write";
    EXPECT_TRUE(filesIn(dir_, "repe1.json.bad-").empty());
}

TEST(LocalRecordDataDir, FollowsXdgThenHome) {
    struct Case {
        const char *xdg, *home, *expected;
    };
    // An unset, an empty and a relative XDG_DATA_HOME all fall back to the folder under HOME; only
    // an absolute path is used.
    const Case cases[] = {
        {"/xdg", "/home/kid", "/xdg/crayonbox"},
        {nullptr, "/home/kid", "/home/kid/.local/share/crayonbox"},
        {"", "/home/kid", "/home/kid/.local/share/crayonbox"},
        {"relative/not/allowed", "/home/kid", "/home/kid/.local/share/crayonbox"},
    };
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied, because the pointer from getenv may no longer be valid after setenv. Later the
    // pointer serves only to tell whether the variable was set.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    // An empty folder name removes the chosen one, so dataDir follows the environment again.
    LocalRecord::setDataDir("");
    for (const auto& c : cases) {
        // A null entry stands for a variable that is not set, which setenv cannot express.
        if (c.xdg) {
            setenv("XDG_DATA_HOME", c.xdg, 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        setenv("HOME", c.home, 1);
        EXPECT_EQ(LocalRecord::dataDir(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    LocalRecord::setDataDir("/chosen");
    EXPECT_EQ(LocalRecord::dataDir(), "/chosen");
    LocalRecord::setDataDir("");
    // An unset variable is removed again and not left as an empty one, so later tests find the
    // environment as it was.
    if (oldXdg) {
        setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    setenv("HOME", savedHome.c_str(), 1);
}

} // namespace
