// The main() of the benchmarks that need no display: the program's own heap policy, then the runs.
#include <benchmark/benchmark.h>

#include "app/Memory.h"

int main(int argc, char** argv) {
    tablo::ReglerMemoire();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
