// The handler chains of the chord engine, timed, with the heap allocations each one makes.

#include "MainForm.h"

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
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop

namespace {

using tonalith::MainForm;
using tonalith::Root;
using tonalith::SeventhOption;

MainForm loaded(bool sevenths, bool bothKeys) {
    MainForm form;
    form.Form_Load();
    if (sevenths) {
        form.controls.Enable7 = true;
        form.Enable7_Click();
    }
    if (bothKeys) {
        form.Combo1_DropDown();
        form.Combo2_DropDown();
        form.controls.Combo1.select(3);
        form.controls.Combo2.select(5);
    }
    // Every caption has held its longest text once.
    for (int root = 0; root < 12; ++root) {
        form.Root_Click(static_cast<Root>(root));
    }
    return form;
}

template <typename Click> void clicks(benchmark::State& state, MainForm form, Click click) {
    std::size_t before = allocations;
    int n = 0;
    for (auto _ : state) {
        click(form, n++ % 12);
        benchmark::DoNotOptimize(form.controls.Label1.data());
    }
    state.counters["allocs/click"] = benchmark::Counter(static_cast<double>(allocations - before),
                                                        benchmark::Counter::kAvgIterations);
}

// The longest chain: a root click with sevenths enabled and both keys chosen builds twice,
// transposes twice, and clears and sets every mark twice.
void RootClickSeventhsAndKeys(benchmark::State& state) {
    clicks(state, loaded(true, true),
           [](MainForm& f, int root) { f.Root_Click(static_cast<Root>(root)); });
}
BENCHMARK(RootClickSeventhsAndKeys);

void RootClickTriad(benchmark::State& state) {
    clicks(state, loaded(false, false),
           [](MainForm& f, int root) { f.Root_Click(static_cast<Root>(root)); });
}
BENCHMARK(RootClickTriad);

void MinorClickWithKeys(benchmark::State& state) {
    clicks(state, loaded(true, true), [](MainForm& f, int n) {
        f.controls.Minor = n % 2 == 0;
        f.Minor_Click();
    });
}
BENCHMARK(MinorClickWithKeys);

void Enable7ClickWithKeys(benchmark::State& state) {
    clicks(state, loaded(false, true), [](MainForm& f, int n) {
        f.controls.Enable7 = n % 2 == 0;
        f.Enable7_Click();
    });
}
BENCHMARK(Enable7ClickWithKeys);

void SeventhOptionClickWithKeys(benchmark::State& state) {
    clicks(state, loaded(true, true), [](MainForm& f, int n) {
        if (n % 2 == 0) {
            f.controls.sevenths = SeventhOption::Maj7;
            f.Maj7_Click();
        } else {
            f.controls.sevenths = SeventhOption::Seventh;
            f.Seventh_Click();
        }
    });
}
BENCHMARK(SeventhOptionClickWithKeys);

void KeyListClick(benchmark::State& state) {
    clicks(state, loaded(true, true), [](MainForm& f, int n) {
        f.Combo2_DropDown();
        f.controls.Combo2.select(static_cast<std::int16_t>(n));
        f.Combo2_Click();
    });
}
BENCHMARK(KeyListClick);

void Command1Click(benchmark::State& state) {
    clicks(state, loaded(false, false), [](MainForm& f, int) { f.Command1_Click(); });
}
BENCHMARK(Command1Click);

} // namespace

BENCHMARK_MAIN();
