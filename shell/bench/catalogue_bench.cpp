// Prints the catalogue's figures as `name: value` lines. Times are medians of repeated runs
// on the catalogue linked into this binary; nothing here fails on a time.
#include <brotli/decode.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "app/app_config.hpp"
#include "app/memory_tuning.hpp"
#include "catalogue/embedded.hpp"
#include "catalogue/request.hpp"

namespace {

// Counts every call to the replaced global operator new. The order is relaxed, because only the
// totals read between passes matter.
std::atomic<long> g_allocations{0};

}  // namespace

// Replaces global new for the whole binary, so allocations made inside the catalogue are counted
// too. A zero-byte request asks malloc for one byte so that a distinct pointer comes back, and a
// null from malloc becomes bad_alloc.
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// Both delete forms free with std::free, to pair with the malloc in operator new; the sized form
// ignores the size.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t /*size*/) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

using Clock = std::chrono::steady_clock;
using tenvo::catalogue::Catalogue;

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Takes its copy by value and sorts it, then answers the element at size/2. The input must not be
// empty: 101 samples give index 50, and 15 give index 7.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Times `work` once per round on the steady clock and answers the median, so one slow round from
// scheduling does not move the figure.
template <typename F>
double median_seconds(int rounds, F&& work) {
    std::vector<double> samples;
    for (int i = 0; i < rounds; ++i) {
        const auto start = Clock::now();
        work();
        samples.push_back(seconds_since(start));
    }
    return median(samples);
}

}  // namespace

int main() {
    using namespace tenvo::catalogue;
    // Serve as the shell does, with its allocator settings.
    tenvo::app::tune_allocator_for_serving();

    // What opening the catalogue costs at process start.
    const double open_s = median_seconds(101, [] {
        // A failed open aborts, because a timing of a failed open would be meaningless.
        auto opened = Catalogue::open(embedded_image());
        if (!opened) std::abort();
    });
    const auto catalogue = Catalogue::open(embedded_image()).value();
    std::vector<std::string> paths;
    // Paths are copied out once, so the timed loops do only lookups.
    for (std::uint32_t i = 0; i < catalogue.size(); ++i) paths.emplace_back(catalogue.entry_at(i)->path);

    // One lookup, averaged over every path, median over rounds; allocations counted apart.
    constexpr int kLookupRepeats = 2000;
    std::size_t found = 0;
    const double lookup_round_s = median_seconds(31, [&] {
        for (int r = 0; r < kLookupRepeats; ++r) {
            // Adding each hit into `found` gives the lookups an effect that the compiler cannot
            // discard.
            for (const auto& path : paths) found += catalogue.find(path).has_value() ? 1 : 0;
        }
    });
    const long allocations_before = g_allocations.load();
    // One untimed pass over every path, run after the timed rounds, so the count covers exactly
    // paths.size() lookups.
    for (const auto& path : paths) found += catalogue.find(path).has_value() ? 1 : 0;
    const long lookup_allocations = g_allocations.load() - allocations_before;
    // The per-lookup cost is the round median divided by repeats times paths. For example, 0.02 s
    // over 2000 repeats of 100 paths gives 0.02e9 / 200000 = 100 ns.
    const double lookup_ns =
        lookup_round_s * 1e9 / (static_cast<double>(kLookupRepeats) * static_cast<double>(paths.size()));

    // Serving every entry through the request path against Brotli alone on the same bytes.
    const AssetServer server(catalogue, Policy::parse(tenvo::app::content_security_policy()),
                             std::string(tenvo::app::kOrigin));
    std::vector<std::string> urls;
    for (const auto& path : paths) urls.push_back(std::string(tenvo::app::kOrigin) + path);
    std::vector<std::vector<std::uint8_t>> buffers;
    // Each buffer is one byte larger than the entry's expanded size.
    for (std::uint32_t i = 0; i < catalogue.size(); ++i) buffers.emplace_back(catalogue.entry_at(i)->expanded_size + 1);
    std::size_t sink = 0;
    std::vector<double> ratios;
    double serve_s = 0;
    double brotli_s = 0;
    for (int round = 0; round < 15; ++round) {
        const auto serve_start = Clock::now();
        for (const auto& url : urls) sink += server.serve(url).body.size();
        serve_s = seconds_since(serve_start);
        const auto brotli_start = Clock::now();
        for (std::uint32_t i = 0; i < catalogue.size(); ++i) {
            const auto entry = catalogue.entry_at(i);
            // out_size is reset from the buffer each round, because BrotliDecoderDecompress
            // overwrites it with the decoded length.
            std::size_t out_size = buffers[i].size();
            BrotliDecoderDecompress(entry->stored.size(),
                                    reinterpret_cast<const std::uint8_t*>(entry->stored.data()),  // NOLINT
                                    &out_size, buffers[i].data());
            sink += out_size;
        }
        brotli_s = seconds_since(brotli_start);
        // Each round gives its own ratio of request path to plain Brotli, and the median of the 15
        // ratios is printed.
        ratios.push_back(serve_s / brotli_s);
    }

    std::printf("catalogue_entries: %u\n", catalogue.size());
    std::printf("catalogue_lookup_ns: %.1f\n", lookup_ns);
    std::printf("catalogue_lookup_allocations: %ld\n", lookup_allocations);
    std::printf("catalogue_serve_vs_brotli: %.3f\n", median(ratios));
    std::printf("catalogue_startup_ms: %.4f\n", open_s * 1e3);
    // The exit status is 1 when no lookup found anything or no bytes were served or decoded; this
    // also keeps the loops' results in use.
    return found == 0 || sink == 0 ? 1 : 0;
}
