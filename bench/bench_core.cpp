// The action chains of the chord engine, timed, with the heap allocations each one makes,
// and a progression written in four parts.

#include "chords/ChordExplorer.h"
#include "harmony/PartWriting.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>

namespace {

// Counts every allocation of the process; the benchmarks report those made per click.
std::size_t allocations = 0;

} // namespace

// This operator new takes its memory from malloc, so free is the matching release; GCC
// cannot see that through the replacement.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t /*unused*/) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop

namespace {

using tonalith::ChordExplorer;
using tonalith::keyAt;
using tonalith::KeySide;
using tonalith::SeventhOption;

ChordExplorer prepared(bool sevenths, bool bothKeys, bool theorySpelling = false,
                       tonalith::Inversion inversion = tonalith::Inversion::Root) {
    ChordExplorer explorer;
    explorer.setTheorySpelling(theorySpelling);
    if (sevenths) {
        explorer.setSeventhsEnabled(true);
    }
    explorer.chooseInversion(inversion);
    if (bothKeys) {
        explorer.openKeyList(KeySide::From);
        explorer.openKeyList(KeySide::To);
        explorer.pickKey(KeySide::From, 3);
        explorer.pickKey(KeySide::To, 5);
    }
    // Every caption has held its longest text once.
    for (int root = 0; root < 12; ++root) {
        explorer.chooseRoot(keyAt(root));
    }
    return explorer;
}

template <typename Action>
void clicks(benchmark::State& state, ChordExplorer explorer, Action action) {
    std::size_t before = allocations;
    int n = 0;
    for (auto _ : state) {
        action(explorer, n++ % 12);
        benchmark::DoNotOptimize(explorer.display().chordNotes.data());
    }
    state.counters["allocs/click"] = benchmark::Counter(static_cast<double>(allocations - before),
                                                        benchmark::Counter::kAvgIterations);
}

// The longest chain: a root click with sevenths enabled and both keys chosen builds twice,
// transposes twice, and clears and sets every mark twice.
void RootClickSeventhsAndKeys(benchmark::State& state) {
    clicks(state, prepared(true, true),
           [](ChordExplorer& e, int root) { e.chooseRoot(keyAt(root)); });
}
BENCHMARK(RootClickSeventhsAndKeys);

// The same, spelled as in music theory: every name and the stacked chord spelled as well.
void RootClickSeventhsAndKeysSpelled(benchmark::State& state) {
    clicks(state, prepared(true, true, true),
           [](ChordExplorer& e, int root) { e.chooseRoot(keyAt(root)); });
}
BENCHMARK(RootClickSeventhsAndKeysSpelled);

// The longest chord: a seventh in third inversion, named with its bass, spelled.
void RootClickSeventhsAndKeysThirdInversionSpelled(benchmark::State& state) {
    clicks(state, prepared(true, true, true, tonalith::Inversion::Third),
           [](ChordExplorer& e, int root) { e.chooseRoot(keyAt(root)); });
}
BENCHMARK(RootClickSeventhsAndKeysThirdInversionSpelled);

void SpellingSwitchWithKeys(benchmark::State& state) {
    clicks(state, prepared(true, true),
           [](ChordExplorer& e, int n) { e.setTheorySpelling(n % 2 == 0); });
}
BENCHMARK(SpellingSwitchWithKeys);

void RootClickTriad(benchmark::State& state) {
    clicks(state, prepared(false, false),
           [](ChordExplorer& e, int root) { e.chooseRoot(keyAt(root)); });
}
BENCHMARK(RootClickTriad);

void MinorClickWithKeys(benchmark::State& state) {
    clicks(state, prepared(true, true), [](ChordExplorer& e, int n) { e.setMinor(n % 2 == 0); });
}
BENCHMARK(MinorClickWithKeys);

void EnableSeventhsClickWithKeys(benchmark::State& state) {
    clicks(state, prepared(false, true),
           [](ChordExplorer& e, int n) { e.setSeventhsEnabled(n % 2 == 0); });
}
BENCHMARK(EnableSeventhsClickWithKeys);

void SeventhOptionClickWithKeys(benchmark::State& state) {
    clicks(state, prepared(true, true), [](ChordExplorer& e, int n) {
        e.chooseSeventh(n % 2 == 0 ? SeventhOption::MajorSeventh : SeventhOption::MinorSeventh);
    });
}
BENCHMARK(SeventhOptionClickWithKeys);

void KeyListPick(benchmark::State& state) {
    clicks(state, prepared(true, true), [](ChordExplorer& e, int n) {
        e.openKeyList(KeySide::To);
        e.pickKey(KeySide::To, n);
    });
}
BENCHMARK(KeyListPick);

void PanelToggle(benchmark::State& state) {
    clicks(state, prepared(false, false), [](ChordExplorer& e, int) { e.togglePanel(); });
}
BENCHMARK(PanelToggle);

// The twelve-bar blues in C, dominant sevenths throughout, written in four parts: the
// longest progression the lessons write out.
tonalith::Progression twelveBarBlues() {
    using namespace tonalith;
    const auto dominantSeventh = [](SpelledNote root) {
        return ProgressionChord{root, above(root, kMajorThird), above(root, kPerfectFifth),
                                above(root, kMinorSeventh)};
    };
    const ProgressionChord tonic = dominantSeventh(natural(Letter::C));
    const ProgressionChord subdominant = dominantSeventh(natural(Letter::F));
    const ProgressionChord dominant = dominantSeventh(natural(Letter::G));
    return {{tonic, tonic, tonic, tonic, subdominant, subdominant, tonic, tonic, dominant,
             subdominant, tonic, dominant},
            natural(Letter::B)};
}

void TwelveBarBluesInFourParts(benchmark::State& state) {
    const tonalith::Progression blues = twelveBarBlues();
    std::size_t before = allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tonalith::writeFourParts(blues));
    }
    state.counters["allocs/run"] = benchmark::Counter(static_cast<double>(allocations - before),
                                                      benchmark::Counter::kAvgIterations);
}
BENCHMARK(TwelveBarBluesInFourParts);

// The same, by a writer that keeps its storage: after the first voicing, none allocates.
void TwelveBarBluesByOneWriter(benchmark::State& state) {
    const tonalith::Progression blues = twelveBarBlues();
    tonalith::FourPartWriter writer;
    benchmark::DoNotOptimize(writer.write(blues));
    std::size_t before = allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(writer.write(blues));
    }
    state.counters["allocs/run"] = benchmark::Counter(static_cast<double>(allocations - before),
                                                      benchmark::Counter::kAvgIterations);
}
BENCHMARK(TwelveBarBluesByOneWriter);

} // namespace

BENCHMARK_MAIN();
