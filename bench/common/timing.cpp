/*
 * Times operations on a clock that never runs backwards and reduces repeated samples to their
 * median, which a few slow runs barely move.
 */
#include "common/timing.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <utility>

namespace bench {

double microseconds(const std::function<void()>& operation) {
    const auto start = std::chrono::steady_clock::now();
    operation();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(end - start).count();
}

double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    // For 201 samples this is index 100, the exact middle; for an even count such as 40 it is
    // index 20, the upper of the two middle values.
    return samples[samples.size() / 2];
}

double medianMicroseconds(int runs, const std::function<void()>& measured, const Untimed& untimed) {
    std::vector<double> samples;
    samples.reserve(static_cast<std::size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        // An empty std::function tests false, and calling it would throw.
        if (untimed.before) {
            untimed.before();
        }
        samples.push_back(microseconds(measured));
        if (untimed.after) {
            untimed.after();
        }
    }
    return median(std::move(samples));
}

} // namespace bench
