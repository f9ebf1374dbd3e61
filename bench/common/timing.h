#pragma once

#include <functional>
#include <vector>

namespace bench {

// Microseconds that one call of `operation` takes.
double microseconds(const std::function<void()>& operation);

// The middle value of `samples`, which must not be empty.
double median(std::vector<double> samples);

// Work done before and after each measured call, left out of the figure.
struct Untimed {
    std::function<void()> before{};
    std::function<void()> after{};
};

// The median duration of `runs` calls of `measured`, in microseconds, each between the untimed
// `before` and `after`.
double medianMicroseconds(int runs, const std::function<void()>& measured,
                          const Untimed& untimed = {});

} // namespace bench
