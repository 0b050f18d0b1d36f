/*
 * Loads text and pictures from a small HTTP server that runs on loopback in its own thread and is
 * shared by the whole suite. A load works in the background and leaves its events on the main
 * queue, so a listener hears nothing until the test drains that queue. Most tests record the
 * events with listen, start a load, pump until a final event arrives and then check the record and
 * the loader. Others call waitIdle first and act before draining, to reach the moment when an
 * outcome is queued but not yet delivered.
 */
#include "platform/services/WebLoader.h"

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <httplib.h>
#include <jpeglib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "platform/core/MainQueue.h"

namespace {

using cb::WebLoader;
using namespace std::chrono_literals;

// Encodes a picture of one colour in memory, so no image file is needed. JPEG is lossy even here,
// which is why the decoded colour is later compared with a tolerance.
std::string solidJpeg(int w, int h, unsigned char r, unsigned char g, unsigned char b) {
    std::vector<unsigned char> rgb(size_t(w * h * 3));
    for (size_t i = 0; i < rgb.size(); i += 3)
        rgb[i] = r, rgb[i + 1] = g, rgb[i + 2] = b;
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    // Set before jpeg_create_compress, which already reports its errors through it. The standard
    // handler ends the process on a fatal error, so there is no failure path below.
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    // With a null buffer and a length of 0, the library allocates the output with malloc and grows
    // it as needed. The caller owns it and has to release it with free, not delete.
    unsigned char* buf = nullptr;
    unsigned long len = 0;
    jpeg_mem_dest(&c, &buf, &len);
    c.image_width = JDIMENSION(w);
    c.image_height = JDIMENSION(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    // Chooses its defaults from the input colour space, so that field must be filled in first.
    jpeg_set_defaults(&c);
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        // Rows are packed without padding: at a width of 40 each takes 120 bytes, so row 2 starts
        // at byte 240. jpeg_write_scanlines moves next_scanline on, which ends the loop.
        JSAMPROW row = &rgb[size_t(c.next_scanline) * size_t(w * 3)];
        jpeg_write_scanlines(&c, &row, 1);
    }
    // Writes out what is still buffered and sets the final buf and len; neither is complete before
    // this call.
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    // The length is passed because JPEG data holds zero bytes, at which a plain C string would
    // end.
    std::string out(reinterpret_cast<char*>(buf), len);
    std::free(buf);
    return out;
}

// A port on loopback where nothing listens.
int closedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    // The port in a is still 0, so the system picks a free one, and getsockname then reads which.
    // The socket never listens and is closed again, so a connection to that port is refused.
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    close(fd);
    return ntohs(a.sin_port);
}

// Long enough to arrive in several pieces, yet far below the default limit, so it serves both the
// progress and the limit tests.
const std::string kBig(300'000, 'c');

class WebLoaderTest : public ::testing::Test {
  protected:
    // Runs once before the first test. Starting one server for the suite keeps the tests short;
    // its handlers hold no state that one test could leave behind for the next.
    static void SetUpTestSuite() {
        jpeg_ = new std::string(solidJpeg(40, 30, 250, 200, 0));
        server_ = new httplib::Server;
        auto& s = *server_;
        s.Get("/hello.txt", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello crayons", "text/plain");
        });
        s.Get("/big.txt", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(kBig, "text/plain");
        });
        s.Get("/huge.txt", [](const httplib::Request&, httplib::Response& res) {
            // One byte over the limit, sent with its length in the header, so the loader can
            // refuse it before reading the body.
            res.set_content(std::string(WebLoader::kDefaultMaxBytes + 1, 'h'), "text/plain");
        });
        // No length up front, so only counting the bytes as they come can stop it.
        s.Get("/endless.txt", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain",
                                             [](size_t offset, httplib::DataSink& sink) {
                                                 const std::string chunk(8192, 'e');
                                                 // offset counts the bytes sent so far. The reply
                                                 // does end, at 64 times the limit, so a loader that
                                                 // failed to stop would fail its test instead of
                                                 // running on for ever.
                                                 if (offset > 64 * WebLoader::kDefaultMaxBytes) {
                                                     sink.done();
                                                     return true;
                                                 }
                                                 // write returns false once the client has gone,
                                                 // which ends the reply on the server's side too.
                                                 return sink.write(chunk.data(), chunk.size());
                                             });
        });
        s.Get("/slow.txt", [](const httplib::Request&, httplib::Response& res) {
            // Leaves time for a test to replace, close, drop or shut down the load before its
            // reply exists.
            std::this_thread::sleep_for(300ms);
            res.set_content("slow", "text/plain");
        });
        // A few bytes at a time, well apart: slow, but always moving.
        s.Get("/trickle.txt", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain",
                                             [](size_t offset, httplib::DataSink& sink) {
                                                 // Ten pieces of ten bytes, 100 in all. The pause
                                                 // comes before each piece, the first included, so
                                                 // the reply takes at least 600 ms.
                                                 if (offset >= 10 * 10) {
                                                     sink.done();
                                                     return true;
                                                 }
                                                 std::this_thread::sleep_for(60ms);
                                                 return sink.write("tricklings", 10);
                                             });
        });
        s.Get("/picture.jpg", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(*jpeg_, "image/jpeg");
        });
        s.Get("/broken.jpg", [](const httplib::Request&, httplib::Response& res) {
            // The start of a real JPEG with its second half missing: the transfer succeeds and the
            // fault shows up only in decoding.
            res.set_content(jpeg_->substr(0, jpeg_->size() / 2) + "garbage", "image/jpeg");
        });
        s.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/passwd");
        });
        s.Get("/to-hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/hello.txt");
        });
        s.Get("/teapot", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("no", "text/plain");
        });
        // Bound here and not on the thread, so port_ is known before any test builds a URL. The
        // thread then serves until stop is called.
        port_ = s.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = new std::thread([] { server_->listen_after_bind(); });
    }

    // The order matters. The loader's work ends first, then the server stops and its thread is
    // joined; only then can the server and the picture that its handlers read be deleted.
    static void TearDownTestSuite() {
        WebLoader::shutdown();
        server_->stop();
        thread_->join();
        delete thread_;
        delete server_;
        delete jpeg_;
    }

    // A copy of one event's fields, since the tests look at them after the event has been
    // delivered.
    struct Seen {
        std::string type, text;
        double loaded, total;
    };

    // Records every event of `loader` into `seen`.
    static void listen(WebLoader& loader, std::vector<Seen>& seen) {
        for (const char* type : {cb::ev::Progress, cb::ev::Complete, cb::ev::IOError}) {
            // Keeps a reference to seen, so the vector must stay where it is as long as the loader
            // can still deliver. An event that is not a DataEvent throws in the cast and is not
            // recorded.
            loader.onAny(type, [&seen](cb::Event& e) {
                auto& d = dynamic_cast<cb::DataEvent&>(e);
                seen.push_back({d.type(), d.text, d.bytesLoaded, d.bytesTotal});
            });
        }
    }

    // Pumps the main queue as the player does until `seen` holds a final
    // event (or a generous bound passes, so a fault fails instead of hanging).
    static void pumpUntilDone(const std::vector<Seen>& seen) {
        const auto until = std::chrono::steady_clock::now() + 15s;
        // Complete and IOError are final and Progress is not, so looking at the last record is
        // enough.
        auto done = [&] { return !seen.empty() && seen.back().type != cb::ev::Progress; };
        while (!done() && std::chrono::steady_clock::now() < until) {
            // Waits for the workers in short turns, since nothing is delivered before the drain
            // that follows. Progress therefore reaches seen while a long load is still running.
            WebLoader::waitIdle(100);
            cb::MainQueue::drain();
        }
    }

    static std::string url(const std::string& path) {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Pointers, so that the objects are made and destroyed in the suite's set-up and tear-down
    // rather than when the program starts and ends.
    static httplib::Server* server_;
    static std::thread* thread_;
    static std::string* jpeg_;
    static int port_;
};

httplib::Server* WebLoaderTest::server_ = nullptr;
std::thread* WebLoaderTest::thread_ = nullptr;
std::string* WebLoaderTest::jpeg_ = nullptr;
int WebLoaderTest::port_ = 0;

TEST_F(WebLoaderTest, LoadsTextWithProgressThenComplete) {
    // The second path redirects to the first, so both must end with the same text and events.
    for (const char* path : {"/hello.txt", "/to-hello"}) {
        SCOPED_TRACE(path);
        auto loader = std::make_shared<WebLoader>();
        std::vector<Seen> seen;
        listen(*loader, seen);
        loader->loadText(url(path));
        // True straight after the call, before anything has been delivered, and false again once
        // the final event is heard.
        EXPECT_TRUE(loader->loading());
        pumpUntilDone(seen);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back().type, cb::ev::Complete) << seen.back().text;
        EXPECT_EQ(seen.back().text, "hello crayons");
        EXPECT_EQ(loader->text(), "hello crayons");
        EXPECT_FALSE(loader->loading());
        EXPECT_EQ(loader->image(), nullptr);
    }
}

TEST_F(WebLoaderTest, ProgressCountsUpToTheWholeReply) {
    auto loader = std::make_shared<WebLoader>();
    std::vector<Seen> seen;
    listen(*loader, seen);
    loader->loadText(url("/big.txt"));
    pumpUntilDone(seen);
    // At least two Progress events and the Complete.
    ASSERT_GE(seen.size(), 3u) << "a reply of many chunks reports progress more than once";
    EXPECT_EQ(seen.back().type, cb::ev::Complete);
    double last = 0;
    // Goes through all but the last record. Each count must be larger than the one before,
    // starting from 0, so neither an empty nor a repeated report passes.
    for (size_t i = 0; i + 1 < seen.size(); ++i) {
        EXPECT_EQ(seen[i].type, cb::ev::Progress);
        EXPECT_GT(seen[i].loaded, last);
        EXPECT_EQ(seen[i].total, double(kBig.size()));
        last = seen[i].loaded;
    }
    // The last Progress covers the whole reply, so a progress bar is full before Complete arrives.
    EXPECT_EQ(last, double(kBig.size()));
    EXPECT_EQ(loader->text(), kBig);
    EXPECT_EQ(loader->bytesLoaded(), double(kBig.size()));
}

TEST_F(WebLoaderTest, FailuresArriveAsIOErrorWithAClearMessage) {
    struct Case {
        const char* what;
        std::string url;
        size_t maxBytes;
        // A part of the expected message. "onnect" leaves out the first letter so that it matches
        // with a capital or without.
        const char* says;
    };
    // Both ways of passing the size limit must give the same wording: one reply states its length,
    // the other has to be counted as it comes. 4194304 is kDefaultMaxBytes written out, and 299999
    // is one less than the size of kBig; these texts must change along with those values.
    const std::vector<Case> cases = {
        {"missing file", url("/nope.txt"), WebLoader::kDefaultMaxBytes, "HTTP 404"},
        {"server error", url("/teapot"), WebLoader::kDefaultMaxBytes, "HTTP 500"},
        {"refused connection", "http://127.0.0.1:" + std::to_string(closedPort()) + "/x",
         WebLoader::kDefaultMaxBytes, "onnect"},
        {"over the size limit, told up front", url("/huge.txt"), WebLoader::kDefaultMaxBytes,
         "over the limit of 4194304 bytes"},
        {"over the size limit, found on the way", url("/endless.txt"), WebLoader::kDefaultMaxBytes,
         "over the limit of 4194304 bytes"},
        {"over a smaller limit", url("/big.txt"), kBig.size() - 1, "over the limit of 299999"},
        {"redirect to another scheme", url("/to-file"), WebLoader::kDefaultMaxBytes,
         "only http and https"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto loader = std::make_shared<WebLoader>();
        loader->setMaxBytes(c.maxBytes);
        std::vector<Seen> seen;
        listen(*loader, seen);
        loader->loadText(c.url);
        pumpUntilDone(seen);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back().type, cb::ev::IOError);
        // The message names the address that was asked for, even when a redirect led to the
        // failure.
        EXPECT_NE(seen.back().text.find(c.url), std::string::npos) << seen.back().text;
        EXPECT_NE(seen.back().text.find(c.says), std::string::npos) << seen.back().text;
        // What arrived before the failure is not left in the loader as if it were a reply.
        EXPECT_TRUE(loader->text().empty());
        EXPECT_FALSE(loader->loading());
    }
}

// The limit is inclusive: 300000 bytes pass a limit of 300000, while the failure cases above
// refuse them at 299999.
TEST_F(WebLoaderTest, ReplyExactlyAtTheLimitIsLoaded) {
    auto loader = std::make_shared<WebLoader>();
    loader->setMaxBytes(kBig.size());
    std::vector<Seen> seen;
    listen(*loader, seen);
    loader->loadText(url("/big.txt"));
    pumpUntilDone(seen);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().type, cb::ev::Complete);
    EXPECT_EQ(loader->text().size(), kBig.size());
}

TEST_F(WebLoaderTest, RefusesOtherSchemesThroughAnEventOnly) {
    // Besides other schemes, the list holds an address without a host, one without a scheme and
    // the empty string. All of them get the same message.
    for (const std::string& bad : {std::string("file:///etc/passwd"),
                                   "ftp://127.0.0.1:" + std::to_string(port_) + "/hello.txt",
                                   std::string("javascript:alert(1)"), std::string("http://"),
                                   std::string("hello.txt"), std::string()}) {
        SCOPED_TRACE(bad);
        auto loader = std::make_shared<WebLoader>();
        std::vector<Seen> seen;
        listen(*loader, seen);
        loader->loadText(bad);
        // The refusal is queued like any other outcome, so a caller may start a load and still
        // rely on hearing nothing before the call returns.
        EXPECT_TRUE(seen.empty()) << "no event from inside the call";
        // One drain without waiting is enough, since a refused address is never handed to a
        // worker.
        cb::MainQueue::drain();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].type, cb::ev::IOError);
        EXPECT_NE(seen[0].text.find("only http and https"), std::string::npos) << seen[0].text;
    }
    // The scheme is matched without regard to case.
    auto loader = std::make_shared<WebLoader>();
    std::vector<Seen> seen;
    listen(*loader, seen);
    loader->loadText("HTTP://127.0.0.1:" + std::to_string(port_) + "/hello.txt");
    pumpUntilDone(seen);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().type, cb::ev::Complete);
}

TEST_F(WebLoaderTest, LoadsAJpegPicture) {
    auto loader = std::make_shared<WebLoader>();
    std::vector<Seen> seen;
    listen(*loader, seen);
    loader->loadImage(url("/picture.jpg"));
    pumpUntilDone(seen);
    ASSERT_FALSE(seen.empty());
    ASSERT_EQ(seen.back().type, cb::ev::Complete) << seen.back().text;
    const auto img = loader->image();
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 40);
    EXPECT_EQ(img->height, 30);
    // The middle of the picture, row 15 and column 20, at index 15 * 40 + 20 = 620 of 1200. Rows
    // follow each other without padding.
    const uint32_t px = img->pixels[size_t(15 * 40 + 20)];
    // Alpha is in the top byte, then red, green and blue. A JPEG has no alpha, so it must come out
    // as fully opaque.
    EXPECT_EQ(px >> 24, 0xFFu);
    EXPECT_NEAR(int((px >> 16) & 0xFF), 250, 8);
    EXPECT_NEAR(int((px >> 8) & 0xFF), 200, 8);
    EXPECT_NEAR(int(px & 0xFF), 0, 8);
}

TEST_F(WebLoaderTest, PictureThatDoesNotDecodeIsAnError) {
    // Both replies arrive whole with a success status. One is a cut JPEG and the other plain text,
    // so the error has to come from decoding.
    for (const char* path : {"/broken.jpg", "/hello.txt"}) {
        SCOPED_TRACE(path);
        auto loader = std::make_shared<WebLoader>();
        std::vector<Seen> seen;
        listen(*loader, seen);
        loader->loadImage(url(path));
        pumpUntilDone(seen);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back().type, cb::ev::IOError);
        EXPECT_NE(seen.back().text.find("does not decode"), std::string::npos) << seen.back().text;
        EXPECT_EQ(loader->image(), nullptr);
    }
}

TEST_F(WebLoaderTest, NewLoadTakesThePlaceOfTheOneUnderWay) {
    auto loader = std::make_shared<WebLoader>();
    std::vector<Seen> seen;
    listen(*loader, seen);
    // The second call on the same loader replaces the first while the server is still holding back
    // its answer.
    loader->loadText(url("/slow.txt"));
    loader->loadText(url("/big.txt"));
    pumpUntilDone(seen);
    // Let the slow reply come in too: it must still never be heard.
    ASSERT_TRUE(WebLoader::waitIdle(5000));
    cb::MainQueue::drain();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().type, cb::ev::Complete);
    // Progress carries no text that would give the slow reply away, but its total would: 4 bytes
    // instead of 300000.
    for (const auto& s : seen) {
        EXPECT_NE(s.text, "slow");
        if (s.type == cb::ev::Progress) {
            EXPECT_EQ(s.total, double(kBig.size()));
        }
    }
    // Exactly one final event: the replaced load may not report an error or a cancellation either.
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(),
                            [](const Seen& s) { return s.type != cb::ev::Progress; }),
              1);
    EXPECT_EQ(loader->text(), kBig);

    // A replaced load's outcome is dropped even when it is already queued.
    std::vector<Seen> later;
    auto second = std::make_shared<WebLoader>();
    listen(*second, later);
    second->loadText(url("/hello.txt"));
    // After this the reply is finished and its events are queued, but not delivered. The next load
    // must therefore silence events that already exist, not just stop a transfer.
    ASSERT_TRUE(WebLoader::waitIdle(5000));
    second->loadText("file:///replaced");
    cb::MainQueue::drain();
    // One record, the refusal. The queued Progress of the first load is gone along with its
    // Complete.
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0].type, cb::ev::IOError);
}

TEST_F(WebLoaderTest, CloseAndDestructionSilenceTheLoad) {
    // Declared before the loaders so that it outlives them all; the three share it, and it must
    // stay empty.
    std::vector<Seen> seen;
    auto closed = std::make_shared<WebLoader>();
    listen(*closed, seen);
    closed->loadText(url("/slow.txt"));
    closed->close();
    EXPECT_FALSE(closed->loading());

    auto dropped = std::make_shared<WebLoader>();
    listen(*dropped, seen);
    dropped->loadText(url("/slow.txt"));
    // Drops the last reference while the request is under way, so the worker finishes for a loader
    // that no longer exists.
    dropped.reset();

    // Already finished on the worker, not yet delivered, when its loader goes.
    auto queued = std::make_shared<WebLoader>();
    listen(*queued, seen);
    queued->loadText(url("/hello.txt"));
    ASSERT_TRUE(WebLoader::waitIdle(5000));
    queued.reset();

    // The slow replies need time to come in before the drain; without this wait an empty record
    // would prove nothing.
    ASSERT_TRUE(WebLoader::waitIdle(5000));
    cb::MainQueue::drain();
    EXPECT_TRUE(seen.empty());
}

TEST_F(WebLoaderTest, WaitIdleLeavesEveryOutcomeOnTheQueue) {
    auto loader = std::make_shared<WebLoader>();
    std::vector<Seen> seen;
    listen(*loader, seen);
    std::vector<std::shared_ptr<WebLoader>> more;
    // Sized up front because each listener keeps a reference to its element; growing the vector
    // later would move the elements away.
    std::vector<std::vector<Seen>> moreSeen(3);
    for (auto& s : moreSeen) {
        more.push_back(std::make_shared<WebLoader>());
        listen(*more.back(), s);
        more.back()->loadText(url("/slow.txt"));
    }
    loader->loadImage(url("/picture.jpg"));
    // waitIdle covers the work of all loaders, not of one. It delivers nothing itself, so a single
    // drain afterwards must bring all four outcomes.
    ASSERT_TRUE(WebLoader::waitIdle(10000));
    cb::MainQueue::drain();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().type, cb::ev::Complete);
    for (auto& s : moreSeen) {
        ASSERT_FALSE(s.empty());
        EXPECT_EQ(s.back().text, "slow");
    }
}

TEST_F(WebLoaderTest, ShutdownThenLoadAgain) {
    auto loader = std::make_shared<WebLoader>();
    std::vector<Seen> seen;
    listen(*loader, seen);
    loader->loadText(url("/slow.txt"));
    WebLoader::shutdown();
    // A timeout of 0 asks about the present moment without waiting, so shutdown must have ended
    // the work before it returned.
    EXPECT_TRUE(WebLoader::waitIdle(0)) << "nothing runs after a shutdown";
    cb::MainQueue::drain();
    // A load cut off by shutdown is silent: no IOError is sent for it.
    EXPECT_TRUE(seen.empty());

    // The same loader is used again, so shutdown must leave both it and the shared workers able to
    // start afresh.
    loader->loadText(url("/hello.txt"));
    pumpUntilDone(seen);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().text, "hello crayons");
}

// Settling waits for a transfer that keeps moving, however long it takes,
// and gives up on one that has not moved for the quiet spell; neither ends
// the transfer.
TEST_F(WebLoaderTest, SettleWaitsOnMovingTransfersOnly) {
    // A host that takes the connection and never answers.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(silent, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    // Written with :: because the fixture's own listen would otherwise be found first. The system
    // completes connections to a listening socket even though accept is never called, so the
    // client connects and then waits for an answer.
    ASSERT_EQ(::listen(silent, 4), 0);
    socklen_t len = sizeof a;
    ASSERT_EQ(getsockname(silent, reinterpret_cast<sockaddr*>(&a), &len), 0);
    const std::string stalled = "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/x";

    struct Case {
        const char* what;
        std::string url;
        bool settled;
        // The lower bounds show that settling really waited, and the upper ones lie well below the
        // cap of 10000 ms, so the return was not due to the cap. 550 leaves a little room under
        // the 600 ms of pauses.
        std::chrono::milliseconds atLeast, atMost;
    };
    const std::vector<Case> cases = {
        // Ten gaps of 60 ms: each shorter than the quiet spell of 200 ms, all
        // of them far longer.
        {"moving", url("/trickle.txt"), true, 550ms, 4000ms},
        {"stalled", stalled, false, 200ms, 2000ms},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto loader = std::make_shared<WebLoader>();
        std::vector<Seen> seen;
        listen(*loader, seen);
        loader->loadText(c.url);
        const auto start = std::chrono::steady_clock::now();
        // The first number is the quiet spell and the second the longest wait overall, both in
        // milliseconds. The result tells whether the transfers finished.
        EXPECT_EQ(WebLoader::settle(200, 10000), c.settled);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_GE(took, c.atLeast);
        EXPECT_LE(took, c.atMost);
        cb::MainQueue::drain();
        if (c.settled) {
            ASSERT_FALSE(seen.empty());
            EXPECT_EQ(seen.back().type, cb::ev::Complete);
            EXPECT_EQ(seen.back().text.size(), 100u);
        } else {
            EXPECT_TRUE(loader->loading()) << "settling ends no transfer";
            EXPECT_TRUE(seen.empty() || seen.back().type == cb::ev::Progress);
            // The silent host will never answer, so the load is given up here rather than left
            // waiting.
            loader->close();
        }
    }
    // Closed after the loop, since the stalled case needs the socket to keep listening.
    close(silent);
}

} // namespace
