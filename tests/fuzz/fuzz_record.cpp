// Stored record files as they may be found on a device: whatever parses must
// write back to bytes that parse to the same record.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/services/LocalRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto values =
        cb::LocalRecord::parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!values) {
        if (error.empty()) std::abort();
        return 0;
    }
    const std::string bytes = cb::LocalRecord::serialize(*values);
    const auto again = cb::LocalRecord::parse(bytes, error);
    if (!again || *again != *values) std::abort();
    return 0;
}
