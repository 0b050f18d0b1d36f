/*
 * Keeps the score texts in a local record, which all calls reach through one shared handle. A
 * successful open() must come first: until then reads give an empty text, writes are dropped with
 * a trace and flush() returns false. Defaults and new texts go into the record, and flush() passes
 * it on to storage.
 */
#include "coloringbook/ProgressRecord.h"

#include <array>
#include <vector>

#include "platform/core/Trace.h"

namespace cb::book {
namespace {

// Keys per set, sets 1 to 12; sets 7 to 12 have keys but no pages.
constexpr std::array<int, 12> kKeysPerSet{12, 10, 9, 8, 12, 18, 13, 5, 7, 5, 10, 18};

std::vector<std::string> makeKeys() {
    std::vector<std::string> keys;
    for (size_t s = 0; s < kKeysPerSet.size(); ++s) {
        // Pages count from 1 but s counts from 0, so s = 1 gives PS2_1 to PS2_10.
        for (int p = 1; p <= kKeysPerSet[s]; ++p)
            keys.push_back("PS" + std::to_string(s + 1) + "_" + std::to_string(p));
    }
    return keys;
}

} // namespace

std::span<const std::string> ProgressRecord::keys() {
    // Built on the first call and kept until the program ends, so returned spans stay valid.
    static const std::vector<std::string> all = makeKeys();
    return all;
}

std::string ProgressRecord::defaultText(const std::string& key) {
    return key == "PS1_1" ? "  " : "   ";
}

void ProgressRecord::open() {
    record_ = LocalRecord::open(Name);
    if (!record_) trace("progress record " + std::string(Name) + " cannot be opened");
}

void ProgressRecord::giveDefaults() {
    if (!record_) return;
    for (const auto& key : keys()) {
        auto value = record_->get(key);
        // Blanks do not count as empty, so a repeated call leaves earlier defaults and stored
        // scores alone.
        if (!value || value->empty()) record_->set(key, defaultText(key));
    }
}

std::string ProgressRecord::text(const std::string& key) const {
    if (!record_) return {};
    return record_->get(key).value_or(std::string());
}

void ProgressRecord::set(const std::string& key, const std::string& text) {
    if (!record_) {
        trace("progress record is not open: the text for " + key + " is lost");
        return;
    }
    record_->set(key, text);
}

bool ProgressRecord::flush() {
    return record_ && record_->flush();
}

} // namespace cb::book
