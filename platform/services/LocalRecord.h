#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cb {

// A named record of keyed texts kept on this device between runs: one JSON
// object file per record name in the data folder. Nothing reaches storage
// until flush(), which replaces the file atomically so a crash mid-write
// leaves either the old or the new file, never a mix.
class LocalRecord {
  public:
    using Values = std::map<std::string, std::string>;

    // Where records live. Default: $XDG_DATA_HOME/crayonbox, else
    // $HOME/.local/share/crayonbox; an empty `dir` goes back to that.
    // Records opened before a change keep their old place.
    static void setDataDir(std::string dir);
    static std::string dataDir();

    // The record under `name` (letters, digits, '_' and '-' only); the same
    // object while anyone holds it. Refused with a trace (nullptr) for any
    // other name, so a name can never point outside the data folder. A
    // record name that is not a regular file is set aside like an unreadable
    // one, without blocking; temporary files of this record's interrupted
    // writes older than ten minutes are removed.
    static std::shared_ptr<LocalRecord> open(const std::string& name);
    static bool validName(std::string_view name);

    // What storage holds for `name` right now, read afresh; nullopt when
    // there is no file or it does not read as a record.
    static std::optional<Values> readStored(const std::string& name);

    // Reads file bytes as a record: a JSON object of string values in UTF-8.
    // A key whose value is not a text is left out, so only that key reads
    // as absent; `foreign`, when given, receives such values as JSON.
    static std::optional<Values> parse(std::string_view bytes, std::string& error,
                                       Values* foreign = nullptr);
    // The file bytes for `values`, as flush() writes them.
    static std::string serialize(const Values& values);

    // Drops the table of open records, so the next open() reads storage
    // again (tests, or a data folder change).
    static void forgetOpenRecords();

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }

    std::optional<std::string> get(const std::string& key) const;
    // Texts must be UTF-8; anything else is refused with a trace.
    void set(const std::string& key, std::string text);
    std::vector<std::string> keys() const;
    const Values& values() const { return values_; }

    // Writes every value, including keys this build does not know, to
    // storage. False (and a trace) when the write failed: the old file stays
    // whole and the values stay here for another try.
    bool flush();

  private:
    struct Key {
        explicit Key() = default;
    };

  public:
    LocalRecord(Key, std::string name, std::string dir);
    LocalRecord(const LocalRecord&) = delete;
    LocalRecord& operator=(const LocalRecord&) = delete;

  private:
    void load();
    void sweepTemporaries();
    bool setAside(const std::string& why);

    std::string name_, dir_, path_;
    Values values_;
    // Stored values that are not texts, as JSON, kept for the next write
    // until their key is set.
    Values foreign_;
    // A bad file that could not be moved aside must not be overwritten.
    bool writeBlocked_ = false;
};

} // namespace cb
