/*
 * Keeps records of keyed texts in memory and stores each as a JSON file. open() finds a live
 * record in a shared table or builds one and loads it; loading clears old temporary files, reads
 * the file and splits its values into texts and foreign JSON. Changes then stay in memory until
 * flush() writes both parts to a temporary file and renames it over the old one. One mutex guards
 * the folder setting and the table, but not a record's own contents, so threads sharing a record
 * must do their own locking.
 */
#include "platform/services/LocalRecord.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Trace.h"

namespace cb {
namespace {

using nlohmann::json;

// A record is a few hundred short texts; anything far larger is not ours.
constexpr off_t kMaxFileBytes = 16 * 1024 * 1024;
// A temporary file this old belongs to no write that is still running.
constexpr std::time_t kStaleTemporarySeconds = 10 * 60;

struct Shared {
    std::mutex m;
    std::string dir;
    bool dirSet = false;
    // Keyed by folder and name, so the same name in two folders gives two records. The weak
    // pointers let a record die with its last holder.
    std::map<std::string, std::weak_ptr<LocalRecord>> open;
};

Shared& shared() {
    static Shared s;
    return s;
}

// A relative XDG_DATA_HOME is ignored, and a relative or missing HOME gives way to the password
// entry. With XDG_DATA_HOME=data and HOME=/home/u the result is /home/u/.local/share/crayonbox.
std::string defaultDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && x[0] == '/') {
        return std::string(x) + "/crayonbox";
    }
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        const passwd* pw = getpwuid(getuid());
        home = pw ? pw->pw_dir : nullptr;
    }
    return std::string(home ? home : ".") + "/.local/share/crayonbox";
}

std::string errText(int err) {
    return std::strerror(err);
}

void say(const std::string& name, const std::string& what) {
    trace("record \"" + name + "\": " + what);
}

// Decodes each sequence to its code point, because the bit patterns alone would let bad forms
// through. Bytes C3 A9 give 3, then (3 << 6) | 0x29 = 0xE9, which passes; C0 AF gives 0x2F, which
// needs only one byte and is refused. Empty input is valid.
bool validUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t len = 0;
        uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text fails here, before the loop below could index
        // past it.
        if (i + len > s.size()) return false;
        for (size_t k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        const bool overlong =
            (len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
        if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += len;
    }
    return true;
}

// Missing is kept apart from Failed because load() takes a missing file as a new, empty record but
// sets a failed one aside.
enum class ReadResult { Ok, Missing, Failed };

// Reads a whole regular file; `error` says why when it fails.
ReadResult readFile(const std::string& path, std::string& out, std::string& error) {
    // Without O_NONBLOCK a FIFO under the record's name would block the open
    // until some writer came; the type check below then refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Saved at once, since the stat() below may overwrite errno.
        const int err = errno;
        if (err == ENOENT) return ReadResult::Missing;
        struct stat st {};
        // A socket cannot be opened at all (ENXIO); say what it is.
        const bool odd = ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
        error = odd ? "not a regular file" : "cannot open: " + errText(err);
        return ReadResult::Failed;
    }
    struct stat st {};
    ReadResult result = ReadResult::Ok;
    // Checks the descriptor already open rather than the path, so the file examined is the one
    // that gets read.
    if (fstat(fd, &st) != 0) {
        error = "cannot stat: " + errText(errno);
        result = ReadResult::Failed;
    } else if (!S_ISREG(st.st_mode)) {
        error = "not a regular file";
        result = ReadResult::Failed;
    } else if (st.st_size > kMaxFileBytes) {
        error = "file of " + std::to_string(st.st_size) + " bytes is too large";
        result = ReadResult::Failed;
    } else {
        out.clear();
        char buf[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                error = "cannot read: " + errText(errno);
                result = ReadResult::Failed;
                break;
            }
            if (n == 0) break;
            out.append(buf, size_t(n));
            // The file may grow after fstat() reported its size, so the limit is checked again on
            // what was really read.
            if (out.size() > size_t(kMaxFileBytes)) {
                error = "file is too large";
                result = ReadResult::Failed;
                break;
            }
        }
    }
    ::close(fd);
    return result;
}

// write() may take only part of the data: if 60 of 100 bytes go out, the next round asks for the
// remaining 40. On false, errno holds the reason, which flush() reports.
bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, so one is supplied for the caller's message.
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

// `foreign` holds values that are not texts as the JSON they were read as.
std::string fileBytes(const LocalRecord::Values& texts, const LocalRecord::Values& foreign) {
    json doc(texts);
    // A foreign value would replace a text under the same key here; set() prevents that by erasing
    // the key from the foreign values first.
    for (const auto& [key, raw] : foreign)
        doc[key] = json::parse(raw);
    return doc.dump(1) + "\n";
}

// UTC time to the second, without colons or slashes, so it can go into a file name. Two calls
// within one second give the same text, which setAside() allows for.
std::string stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

} // namespace

void LocalRecord::setDataDir(std::string dir) {
    auto& s = shared();
    std::lock_guard lock(s.m);
    // Must come before the move, which leaves `dir` with no dependable content.
    s.dirSet = !dir.empty();
    s.dir = std::move(dir);
}

std::string LocalRecord::dataDir() {
    auto& s = shared();
    std::lock_guard lock(s.m);
    return s.dirSet ? s.dir : defaultDataDir();
}

// Neither '.' nor '/' passes, so the name stays a single path component and cannot run into the
// suffixes added to it. Bytes above 0x7F match none of the ranges either.
bool LocalRecord::validName(std::string_view name) {
    if (name.empty() || name.size() > 128) return false;
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::shared_ptr<LocalRecord> LocalRecord::open(const std::string& name) {
    if (!validName(name)) {
        trace("record \"" + name +
              "\" refused: a record name has 1 to 128 letters, digits, '_' or '-'");
        return nullptr;
    }
    // Fetched before the lock is taken: dataDir() locks the same mutex, which is not recursive, so
    // calling it below would deadlock.
    const std::string dir = dataDir();
    auto& s = shared();
    std::lock_guard lock(s.m);
    const std::string key = dir + "/" + name;
    // A key not seen before gets an empty weak pointer here, whose lock() yields null just as an
    // expired one does.
    if (auto live = s.open[key].lock()) return live;
    auto rec = std::make_shared<LocalRecord>(Key{}, name, dir);
    // Runs with the table still locked, so two threads opening one name cannot each build a record
    // for it.
    rec->load();
    s.open[key] = rec;
    return rec;
}

// Records still held keep working, but the next open() of their name builds a separate object. The
// two do not see each other's changes, and the later flush() replaces what the earlier one wrote.
void LocalRecord::forgetOpenRecords() {
    auto& s = shared();
    std::lock_guard lock(s.m);
    s.open.clear();
}

std::optional<LocalRecord::Values> LocalRecord::parse(std::string_view bytes, std::string& error,
                                                      Values* foreign) {
    // The JSON reader checks UTF-8 too; checking first gives a plainer message.
    if (!validUtf8(bytes)) {
        error = "not UTF-8 text";
        return std::nullopt;
    }
    // An empty file is valid UTF-8 but not valid JSON, so it is refused here rather than read as
    // an empty record.
    json doc;
    try {
        doc = json::parse(bytes.begin(), bytes.end());
    } catch (const json::exception& e) {
        error = std::string("not JSON (") + e.what() + ")";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        error = std::string("a JSON ") + doc.type_name() + " where an object of texts belongs";
        return std::nullopt;
    }
    Values values;
    // For {"a":"x","b":3}, `values` gets a = x and `foreign` gets b = 3 as JSON text. Without
    // `foreign`, b is dropped.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.value().is_string()) {
            values.emplace(it.key(), it.value().get<std::string>());
        } else if (foreign) {
            foreign->emplace(it.key(), it.value().dump());
        }
    }
    return values;
}

std::string LocalRecord::serialize(const Values& values) {
    return fileBytes(values, {});
}

// Goes past the table of open records, so changes not yet flushed do not show. Unlike open(), it
// leaves a bad file where it is and drops the reason.
std::optional<LocalRecord::Values> LocalRecord::readStored(const std::string& name) {
    if (!validName(name)) return std::nullopt;
    std::string bytes, error;
    if (readFile(dataDir() + "/" + name + ".json", bytes, error) != ReadResult::Ok) {
        return std::nullopt;
    }
    return parse(bytes, error);
}

// Members are initialised in the order they are declared, so dir_ and name_ are ready when path_
// is built. The parameters have been moved from by then.
LocalRecord::LocalRecord(Key, std::string name, std::string dir)
    : name_(std::move(name)), dir_(std::move(dir)), path_(dir_ + "/" + name_ + ".json") {}

void LocalRecord::load() {
    sweepTemporaries();
    std::string bytes, error;
    switch (readFile(path_, bytes, error)) {
    case ReadResult::Missing:
        return;
    case ReadResult::Failed:
        setAside(error);
        return;
    case ReadResult::Ok:
        break;
    }
    // parse() fills foreign_ only after its checks have passed, so a refused file leaves both maps
    // empty.
    if (auto values = parse(bytes, error, &foreign_)) {
        values_ = std::move(*values);
    } else {
        setAside(error);
        return;
    }
    // One value that is not a text costs only its own key: it reads as
    // absent, and goes back to storage as it was until the key is set.
    if (!foreign_.empty()) {
        std::string names;
        int listed = 0;
        for (const auto& [key, raw] : foreign_) {
            // Names at most three keys: with five, the fourth pass adds the dots and stops.
            if (listed++ == 3) {
                names += ", ...";
                break;
            }
            names += (names.empty() ? "\"" : ", \"") + key + "\"";
        }
        say(name_, std::to_string(foreign_.size()) +
                       (foreign_.size() == 1 ? " key holds" : " keys hold") +
                       " no text and reads as absent (" + names + ")");
    }
}

// A write killed between making its temporary file and renaming it leaves
// the file behind. Only this record's, and only old ones: a younger one may
// belong to a write under way in another process.
void LocalRecord::sweepTemporaries() {
    // Must match the template flush() gives to mkostemp, or leftovers would no longer be found.
    const std::string prefix = "." + name_ + ".json.tmp-";
    const std::time_t cutoff = std::time(nullptr) - kStaleTemporarySeconds;
    std::error_code ec;
    // If the folder does not exist yet, `ec` is set and the loop is skipped.
    std::filesystem::directory_iterator it(dir_, ec), end;
    int removed = 0;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        // mkostemp fills in exactly six characters.
        if (file.size() != prefix.size() + 6 || file.compare(0, prefix.size(), prefix) != 0)
            continue;
        struct stat st {};
        const std::string path = it->path().string();
        // lstat() does not follow symbolic links, so a link with a matching name is left alone.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_mtime > cutoff)
            continue;
        if (::unlink(path.c_str()) == 0) ++removed;
    }
    if (removed > 0) {
        say(name_, "removed " + std::to_string(removed) + " temporary " +
                       (removed == 1 ? "file" : "files") + " of an interrupted write");
    }
}

// Keeps an unreadable file for whoever wants to look at it, out of the way of
// the next write.
bool LocalRecord::setAside(const std::string& why) {
    const std::string base = path_ + ".bad-" + stamp();
    std::string target = base;
    struct stat st {};
    // rename() would silently replace an existing file, so a free name is sought first: the base,
    // then base-2, base-3 and so on.
    for (int n = 2; ::lstat(target.c_str(), &st) == 0; ++n) {
        target = base + "-" + std::to_string(n);
    }
    if (::rename(path_.c_str(), target.c_str()) != 0) {
        // Stays set for the life of this object: get() and set() still work in memory, but each
        // flush() is refused.
        writeBlocked_ = true;
        say(name_, "unreadable (" + why + ") and could not be moved aside (" + errText(errno) +
                       "); starting empty and leaving " + path_ + " untouched");
        return false;
    }
    say(name_, "unreadable (" + why + "); starting empty, the file is kept as " + target);
    return true;
}

// An absent key gives nullopt, which keeps it distinct from a key holding an empty text.
std::optional<std::string> LocalRecord::get(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void LocalRecord::set(const std::string& key, std::string text) {
    // The JSON writer throws on text that is not UTF-8, so refusing it here keeps flush() from
    // failing on it later. The key's earlier value stays.
    if (!validUtf8(key) || !validUtf8(text)) {
        say(name_, "refused a value for \"" + key + "\" that is not UTF-8 text");
        return;
    }
    foreign_.erase(key);
    values_[key] = std::move(text);
}

// Sorted, as the map is; keys whose stored value is not a text are not listed.
std::vector<std::string> LocalRecord::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& [k, v] : values_)
        out.push_back(k);
    return out;
}

bool LocalRecord::flush() {
    if (writeBlocked_) {
        say(name_, "not written: the unreadable file at " + path_ + " is in the way");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    if (ec) {
        say(name_, "not written: cannot make the folder " + dir_ + " (" + ec.message() + ")");
        return false;
    }
    // Built before the temporary file exists, so an exception here leaves no file behind.
    const std::string data = fileBytes(values_, foreign_);

    // Made in the record's own folder because rename() cannot cross file systems. mkostemp()
    // writes the final name into this string.
    std::string tmp = dir_ + "/." + name_ + ".json.tmp-XXXXXX";
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) {
        say(name_, "not written: cannot make a file in " + dir_ + " (" + errText(errno) + ")");
        return false;
    }
    // The first step to fail is the one reported; its errno is copied at once because close() and
    // unlink() may change it.
    std::string failed;
    int why = 0;
    if (!writeAll(fd, data)) {
        failed = "write";
        why = errno;
    } else if (::fsync(fd) != 0) {
        failed = "fsync";
        why = errno;
    }
    if (::close(fd) != 0 && failed.empty()) {
        failed = "close";
        why = errno;
    }
    if (failed.empty() && ::rename(tmp.c_str(), path_.c_str()) != 0) {
        failed = "rename";
        why = errno;
    }
    if (!failed.empty()) {
        ::unlink(tmp.c_str());
        say(name_, "not written: " + failed + " failed (" + errText(why) + "); " + path_ +
                       " is unchanged");
        return false;
    }
    // The rename is durable only once the folder itself reaches the disk.
    const int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so the outcome of this last step does not change the
    // result.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

} // namespace cb
