// Measurements. A time means little from one machine to the next, so each figure is a ratio within one run.
#pragma once

#include "host/Host.h"

#include <functional>

namespace casement::bench {

using namespace host;

// Defining one at namespace scope adds a measurement. Each runs with a host of its own.
struct Measurement {
    Measurement(const char* name, void (*run)(Host&));
};

// The seconds that each of two pieces of work takes: the best of several rounds, taken in turn so that a
// busy machine troubles both alike.
struct Times {
    double first;
    double second;

    double ratio() const { return first / second; }
};
Times race(const std::function<void()>& first, const std::function<void()>& second, int rounds = 9);

double secondsOf(const std::function<void()>& work);

// A figure beside its goal. Falling short is reported, and is no failure of the run.
void reportAtMost(std::string_view what, double figure, double goal, std::string_view unit = "x");
void reportAtLeast(std::string_view what, double figure, double goal, std::string_view unit = "x");
void report(std::string_view what, double figure, std::string_view unit = "x");

} // namespace casement::bench
