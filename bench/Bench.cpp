#include "bench/Bench.h"

#include <chrono>
#include <iomanip>
#include <iostream>

namespace casement::bench {
namespace {

std::map<std::string_view, void (*)(Host&)>& measurements() {
    static std::map<std::string_view, void (*)(Host&)> all;
    return all;
}

std::ostream& startLine(std::string_view what, double figure, std::string_view unit) {
    return std::cout << "  " << std::left << std::setw(72) << what << std::right << std::setw(9) << std::fixed
                     << std::setprecision(2) << figure << ' ' << unit;
}

void runThoseNamed(std::string_view wanted) {
    bool any = false;
    for (const auto& [name, run] : measurements()) {
        if (name.find(wanted) == name.npos)
            continue;
        any = true;
        std::cout << name << std::endl;
        Host host(Host::Heap::Unwatched);
        run(host);
        if (const auto complaints = host.finish(); !complaints.empty())
            throw std::runtime_error("the host found " + complaints.front());
    }
    if (!any)
        throw std::runtime_error("no measurement has that in its name");
}

} // namespace

Measurement::Measurement(const char* name, void (*run)(Host&)) {
    measurements()[name] = run;
}

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Times race(const std::function<void()>& first, const std::function<void()>& second, int rounds) {
    Times best{secondsOf(first), secondsOf(second)};
    while (--rounds > 0)
        best = {std::min(best.first, secondsOf(first)), std::min(best.second, secondsOf(second))};
    return best;
}

void reportAtMost(std::string_view what, double figure, double goal, std::string_view unit) {
    startLine(what, figure, unit) << "  (goal: at most " << goal << (figure <= goal ? ")" : "; MISSED)")
                                  << std::endl;
}

void reportAtLeast(std::string_view what, double figure, double goal, std::string_view unit) {
    startLine(what, figure, unit) << "  (goal: at least " << goal << (figure >= goal ? ")" : "; MISSED)")
                                  << std::endl;
}

void report(std::string_view what, double figure, std::string_view unit) {
    startLine(what, figure, unit) << std::endl;
}

} // namespace casement::bench

int main(int argc, char** argv) {
    try {
        casement::bench::runThoseNamed(argc > 1 ? argv[1] : "");
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "Measuring failed: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
