#pragma once
#include <memory>
#include <span>
#include <string>

#include "platform/services/LocalRecord.h"

namespace cb::book {

// The book's stored record of liked score texts, one text per page key
// "PS<set>_<page>" for sets 1 to 12. It lives in memory for the whole run
// and reaches storage only when a page stores a liked text.
class ProgressRecord {
  public:
    static constexpr const char* Name = "repe1";

    // The 127 keys in the order their defaults are given.
    static std::span<const std::string> keys();
    // Two blanks for "PS1_1", three for every other key.
    static std::string defaultText(const std::string& key);

    // Opens the stored record: the texts earlier runs wrote, or the record
    // as it stands when it was opened already in this run.
    void open();
    // Every key that is missing or holds an empty text gets its default, in
    // memory only. Texts of other keys, blanks included, stay as they are.
    void giveDefaults();

    bool isOpen() const { return record_ != nullptr; }
    // The text under `key`; an empty text when the key is absent.
    std::string text(const std::string& key) const;
    // A page's like: stores `text` under its key, in memory.
    void set(const std::string& key, const std::string& text);
    // Writes every key, unknown ones included, to storage. False when the
    // write failed: the texts stay in memory and storage keeps what it had.
    bool flush();

  private:
    std::shared_ptr<LocalRecord> record_;
};

} // namespace cb::book
