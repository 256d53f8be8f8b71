// Appending to a Buffer costs the same for each byte, however much it holds already.
#include "bench/Bench.h"

#include <array>

namespace casement::bench {
namespace {

constexpr std::size_t Small = 4 << 20;
constexpr std::size_t Large = 64 << 20;
constexpr std::array<char, 4096> Piece{1};

void fillBuffer(Host& host, std::size_t size) {
    const Value buffer = host.create("Buffer");
    for (std::size_t filled = 0; filled < size; filled += Piece.size())
        if (buffer.call("Append_Data", addressOf(Piece.data()), Piece.size()) != 1)
            throw std::runtime_error("the Buffer refused a piece");
}

// Not inlined, or the compiler might see that nobody reads it.
[[gnu::noipa]] std::vector<char> filledVector(std::size_t size) {
    std::vector<char> bytes;
    while (bytes.size() < size)
        bytes.insert(bytes.end(), Piece.begin(), Piece.end());
    return bytes;
}

void measureAppending(Host& host) {
    const auto largeAgainstSmall = [](const auto& fill) {
        return race([&] { fill(Large); }, [&] { fill(Small); }).ratio() * Small / Large;
    };
    const auto buffer = [&host](std::size_t size) { fillBuffer(host, size); };
    reportAtMost("appending 64 MiB in 4 kB pieces, per byte against 4 MiB", largeAgainstSmall(buffer), 1.5);
    report("the same with std::vector", largeAgainstSmall(filledVector));
    report("appending 64 MiB as a script does, against std::vector",
           race([&] { buffer(Large); }, [] { filledVector(Large); }).ratio());
}

const Measurement appending("Buffer", measureAppending);

} // namespace
} // namespace casement::bench
