#include "examples/Demo.h"

namespace casement::demo {
namespace {

void loadEveryPlugin(Host& host) {
    const std::vector<std::string> names = installedXtras();
    chapter("Loading " + std::to_string(names.size()) +
            " plug-ins into the stand-in host, and making an object of each");
    std::string line;
    for (const std::string& name : names) {
        if (host.create(name).call("Interface").text().empty())
            throw std::runtime_error(name + " does not describe itself");
        if (line.size() + name.size() > 90)
            std::cout << ' ' << std::exchange(line, "") << '\n';
        line += ' ' + name;
    }
    std::cout << ' ' << line << '\n';
}

void run() {
    Host host;
    loadEveryPlugin(host);

    rectangles();
    drawing();
    times();
    files();
    messages();

    if (const auto complaints = host.finish(); !complaints.empty())
        throw std::runtime_error("the host found " + complaints.front());
    chapter("All plug-ins unloaded, and nothing was left behind.");
}

} // namespace
} // namespace casement::demo

int main() {
    try {
        casement::demo::run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "The demo failed: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
