#include "bench/Bench.h"

namespace casement::bench {
namespace {

void measureSizes(Host&) {
    std::pair<double, std::string> largest, largestMessaging;
    for (const std::string& name : installedXtras()) {
        auto& soFar = name.starts_with("Zeb") ? largestMessaging : largest;
        soFar = std::max(
            soFar, {static_cast<double>(std::filesystem::file_size(xtrasFolder() / (name + ".x32"))) / 1000.0,
                    name});
    }
    reportAtMost("the largest plug-in without ACE, " + largest.second, largest.first, 1400, "kB");
    reportAtMost("the larger one with it, " + largestMessaging.second, largestMessaging.first, 3000, "kB");
}

const Measurement sizes("sizes", measureSizes);

} // namespace
} // namespace casement::bench
