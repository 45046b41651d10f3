#include <benchmark/benchmark.h>

#include "platform/core/log.h"

// Standard output carries the report alone, the table or the JSON that others read; the game's log goes beside it.
int main(int argc, char** argv) {
    Core::Log::PrintToStandardError(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
