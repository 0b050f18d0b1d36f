#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/services/LocalRecord.h"

// One write of a progress-sized record: 127 short keys, each a short text,
// through the whole atomic path (temporary file, fsync, rename, folder fsync).
static void BM_RecordFlush127Keys(benchmark::State& state) {
    char tmpl[] = "/tmp/cb-record-bench-XXXXXX";
    if (!mkdtemp(tmpl)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    cb::LocalRecord::setDataDir(tmpl);
    cb::LocalRecord::forgetOpenRecords();
    auto rec = cb::LocalRecord::open("repe1");
    for (int i = 0; i < 127; ++i) {
        rec->set("s" + std::to_string(i / 20 + 1) + "p" + std::to_string(i % 20 + 1),
                 std::to_string(i % 4));
    }
    int round = 0;
    for (auto _ : state) {
        rec->set("s1p1", std::to_string(++round % 4));
        if (!rec->flush()) state.SkipWithError("flush failed");
    }
    rec.reset();
    cb::LocalRecord::forgetOpenRecords();
    std::filesystem::remove_all(tmpl);
}
BENCHMARK(BM_RecordFlush127Keys)->Unit(benchmark::kMicrosecond);
