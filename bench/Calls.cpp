// What the framework adds to the host calls that a script's request cannot do without.
// A host call through MoaUtils is three: QueryInterface for the service, the call, and Release.
#include "bench/Bench.h"
#include "framework/MoaUtils.h"

namespace casement::bench {
namespace {

constexpr int Rounds = 100;

// A piece of work that repeats a step, and releases the value that the step makes as the host would.
auto repeated(Host& host, auto step) {
    return [&host, step] {
        for (int i = 0; i < 10'000; ++i) {
            LingoValue result = step();
            host.store.release(result);
        }
    };
}

auto reading(const Value& object, const char* property) {
    return [&self = object.raw(), &callee = object.object(), name = symbolOf(property)] {
        LingoValue result;
        callee.GetProp(&self, name, 0, nullptr, &result);
        return result;
    };
}

void measureCalls(Host& host) {
    MoaUtils utils;
    utils.Attach(&host.callback(), &host.allocator);
    const auto makeInteger = [&utils] {
        LingoValue result;
        utils.ValueFromInteger(1, result);
        return result;
    };

    const Value rect = host.create("RECT");
    const Value offset = 1;
    LingoValue arguments[] = {rect.raw(), offset.raw(), offset.raw()};
    const auto offsetRect = [&callee = rect.object(), &arguments, method = symbolOf("OffsetRect")] {
        HandlerCall call{.method = method, .result = {}, .argumentCount = 3, .arguments = arguments};
        callee.CallHandler(&call);
        return call.result;
    };
    const auto hostCallsOfOffsetRect = [&] {
        for (const LingoValue& argument : std::span(arguments).subspan(1)) {
            ValueType type{};
            std::int32_t integer = 0;
            utils.TypeOfValue(argument, type);
            utils.IntegerFromValue(argument, integer);
        }
        return makeInteger();
    };

    const Value key = host.create("KEYBDINPUT");
    key["Vk"]; // the first call into each module makes its symbols
    rect["left"];
    const std::size_t symbolsBefore = host.values.symbolsAsked;
    reportAtMost("reading an integer field, against making its result through the host",
                 race(repeated(host, reading(rect, "left")), repeated(host, makeInteger), Rounds).ratio(),
                 2.0);
    reportAtMost("OffsetRect, against the host calls for its arguments and result",
                 race(repeated(host, offsetRect), repeated(host, hostCallsOfOffsetRect), Rounds).ratio(),
                 1.5);
    reportAtMost("KEYBDINPUT's last constant, against its first",
                 race(repeated(host, reading(key, "INPUT_HARDWARE")),
                      repeated(host, reading(key, "VK_LBUTTON")), Rounds)
                     .ratio(),
                 1.5);
    reportAtMost("symbols asked of the host during those", host.values.symbolsAsked - symbolsBefore, 0, "");
}

const Measurement calls("calls", measureCalls);

} // namespace
} // namespace casement::bench
