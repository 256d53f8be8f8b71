// What HDC's methods pass to Windows, seen by standing in for the functions that the plug-in imports.
#include "tests/support/XtraTest.h"

#include <bit>
#include <sstream>

namespace casement::tests {
namespace {

constexpr int Context = 0x0DC0;
constexpr int Answer = -77;

// An argument as Windows got it. Handles and addresses are integers.
using Argument = std::variant<std::int32_t, float, std::string, std::wstring>;
using Arguments = std::vector<Argument>;

Arguments received;

template <class Parameter>
Argument argumentFrom(Parameter given) {
    if constexpr (std::constructible_from<Argument, Parameter>)
        return given;
    else
        return std::bit_cast<std::int32_t>(given);
}

template <class Result, class... Parameter>
Result WINAPI spy(Parameter... given) {
    received = {argumentFrom(given)...};
    return std::bit_cast<Result>(Answer);
}

struct Function {
    template <class Result, class... Parameter>
    Function(const char* method, const char* import, Result(WINAPI*)(Parameter...))
        : method(method), import(import), standIn(reinterpret_cast<void*>(&spy<Result, Parameter...>)) {}

    const char* method;
    const char* import;
    void* standIn;
};

// The SDK's macros give the import its own name: TextOutW for TextOut.
#define SPELLING(name) #name
#define API(name) Function(#name, SPELLING(name), decltype(&::name){})

struct Case {
    Function function;
    std::vector<Value> given = {};
    Arguments expected = {};           // after the context
    const char* resultClass = nullptr; // of the object that holds the answer
};

class HdcCalls : public XtraTest {
protected:
    HdcCalls() { dc.set("handle", Context); }

    ImportSwap spyOn(const Function& function) {
        received.clear();
        return {host.module("HDC").handle(), function.import, function.standIn};
    }

    void expectCall(const Case& call) {
        SCOPED_TRACE(call.function.method);
        const ImportSwap swap = spyOn(call.function);
        const Value result = dc.callWith(call.function.method, call.given);
        Arguments expected = call.expected;
        expected.insert(expected.begin(), Context);
        EXPECT_EQ(received, expected);
        EXPECT_EQ(call.resultClass ? Value(result.record<int>()) : result, Answer);
        if (call.resultClass) {
            EXPECT_EQ(result.typeName(), symbolOf(call.resultClass));
        }
    }

    // The names in the lines of the interface text that have parentheses.
    std::vector<std::string> listedMethods() const {
        std::vector<std::string> names;
        std::istringstream text(dc["Interface"].text());
        for (std::string line; std::getline(text, line, '\r');)
            if (const std::size_t end = line.find('('); end != line.npos)
                names.push_back(line.substr(0, end));
        return names;
    }

    Value dc = host.create("HDC");
    Value record = objectHolding(RECT{});
    std::int32_t address = record["Pointer"].integer();
    Value handle = objectHolding(0x4A4D);
};

TEST_F(HdcCalls, EveryMethodReachesItsFunctionWithItsArgumentsInOrder) {
    const Value results = objectHolding(0);
    std::vector<Case> cases = {
        {API(AngleArc), {1, 2, 3, 45, 0.1}, {1, 2, 3, 45.0f, 0.1f}},
        {API(BitBlt), {1, 2, 3, 4, handle, 6, 7, 8}, {1, 2, 3, 4, 0x4A4D, 6, 7, 8}},
        {API(CheckColorsInGamut), {record, results, 3}, {address, results["Pointer"].integer(), 3}},
        {API(ColorCorrectPalette), {handle, 2, 3}, {0x4A4D, 2, 3}},
        {API(ColorMatchToTarget), {handle, 2}, {0x4A4D, 2}},
        {API(DrawEscape), {1, 2, "café"}, {1, 2, "caf\xE9"}},
        {API(LineTo), {1, -2}, {1, -2}},
        {API(MoveToEx), {1, 2, record}, {1, 2, address}},
        {API(Rectangle), {1, 2, 3, 4}, {1, 2, 3, 4}},
        {API(TextOut), {1, 2, "café", 3}, {1, 2, L"café", 3}},
        {API(CloseEnhMetaFile), {}, {}, "HENHMETAFILE"},
        {API(CloseMetaFile), {}, {}, "HMETAFILE"},
        {API(CreateCompatibleBitmap), {1, 2}, {1, 2}, "HBITMAP"},
        {API(CreateCompatibleDC), {}, {}, "HDC"},
        {API(WindowFromDC), {}, {}, "HWND"},
    };
    for (const Function& function :
         {API(AbortDoc),          API(AbortPath),      API(BeginPath),       API(CancelDC),
          API(CloseFigure),       API(DeleteDC),       API(EndDoc),          API(EndPage),
          API(EndPath),           API(FillPath),       API(FlattenPath),     API(GetArcDirection),
          API(GetLayout),         API(GetPixelFormat), API(GetPolyFillMode), API(GetStretchBltMode),
          API(GetTextCharset),    API(PaintDesktop),   API(SaveDC),          API(StartPage),
          API(StrokeAndFillPath), API(StrokePath),     API(UpdateColors),    API(WidenPath)})
        cases.push_back({function});
    for (const Function& function :
         {API(GetDeviceCaps), API(RestoreDC), API(SetBkColor), API(SetLayout), API(SetROP2)})
        cases.push_back({function, {-1}, {-1}});
    for (const Function& function : {API(Arc), API(ArcTo), API(Chord)})
        cases.push_back({function, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}});
    for (const Function& function : {API(ExcludeUpdateRgn), API(InvertRgn)})
        cases.push_back({function, {handle}, {0x4A4D}});
    for (const Function& function :
         {API(ChoosePixelFormat), API(DrawFocusRect), API(GetDCOrgEx), API(InvertRect)})
        cases.push_back({function, {record}, {address}});
    for (const Function& function : {API(FillRect), API(FrameRect)})
        cases.push_back({function, {record, handle}, {address, 0x4A4D}});

    std::vector<std::string> tried;
    for (const Case& call : cases) {
        expectCall(call);
        tried.push_back(call.function.method);
    }
    EXPECT_THAT(listedMethods(), testing::UnorderedElementsAreArray(tried));
}

TEST_F(HdcCalls, MissingAndMistypedArgumentsTakeTheirDefaults) {
    expectCall({API(Rectangle), {1.5, "2", 3}, {0, 0, 3, 0}});
    expectCall({API(AngleArc), {1, 2, 3, "wide"}, {1, 2, 3, 0.0f, 0.0f}});
    expectCall({API(BitBlt), {1, 2, 3, 4, Context, 6, 7, "and"}, {1, 2, 3, 4, 0, 6, 7, int{SRCCOPY}}});
    expectCall({API(CheckColorsInGamut), {record, record}, {address, address, 1}});
    expectCall({API(MoveToEx), {1, 2}, {1, 2, 0}});
    expectCall({API(FillRect), {record}, {address, 0}});
    expectCall({API(TextOut), {1, 2, "a\U0001F5A8"}, {1, 2, L"a\U0001F5A8", 3}});
    expectCall({API(DrawEscape), {1, Void, "abc"}, {1, 0, "abc"}});
}

TEST_F(HdcCalls, ALengthIsHeldToItsText) {
    for (const auto& [length, held] : {std::pair{4, 4}, {5, 4}, {INT_MAX, 4}, {0, 0}, {-1, 0}}) {
        expectCall({API(TextOut), {0, 0, "café", length}, {0, 0, L"café", held}});
        expectCall({API(DrawEscape), {0, length, "café"}, {0, held, "caf\xE9"}});
    }
    expectCall({API(TextOut), {0, 0, 12345, 5}, {0, 0, L"", 0}});
}

TEST_F(HdcCalls, WithoutARecordThatWindowsNeedsTheAnswerIsZero) {
    const auto expectNoCall = [this](const Function& function, const std::vector<Value>& given) {
        const ImportSwap swap = spyOn(function);
        EXPECT_EQ(dc.callWith(function.method, given), 0) << function.method;
        EXPECT_THAT(received, IsEmpty()) << function.method;
    };
    for (const Function& function : {API(FillRect), API(FrameRect), API(InvertRect), API(DrawFocusRect),
                                     API(GetDCOrgEx), API(ChoosePixelFormat), API(CheckColorsInGamut)})
        for (const Value& noRecord : {Void, Value(address), objectAt(nullptr)})
            expectNoCall(function, {noRecord, handle});
    expectNoCall(API(CheckColorsInGamut), {record});
}

int WINAPI colorBitsAsked(HDC, const PIXELFORMATDESCRIPTOR* format) {
    return format->nSize << 8 | format->cColorBits;
}

TEST_F(HdcCalls, ChoosesAPixelFormatFromTheRecordThatAScriptFilled) {
    const ImportSwap swap(host.module("HDC").handle(), "ChoosePixelFormat", &colorBitsAsked);
    const Value format = host.create("PIXELFORMATDESCRIPTOR");
    format.set("cColorBits", 24);
    EXPECT_EQ(dc.call("ChoosePixelFormat", format), 40 << 8 | 24);
}

TEST_F(HdcCalls, AHandleThatReachesNoScriptIsDeleted) {
    const struct {
        Function creator;
        Function deleter;
        const GUID& classId;
    } cases[] = {
        {API(CreateCompatibleDC), API(DeleteDC), HdcClass},
        {API(CreateCompatibleBitmap), API(DeleteObject), HbitmapClass},
        {API(CloseMetaFile), API(DeleteMetaFile), HmetafileClass},
        {API(CloseEnhMetaFile), API(DeleteEnhMetaFile), HenhmetafileClass},
    };
    for (const auto& each : cases) { // named, for clang-tidy cannot yet capture a structured binding
        const Function &creator = each.creator, &deleter = each.deleter;
        const GUID& classId = each.classId;
        SCOPED_TRACE(creator.method);
        const ImportSwap creating = spyOn(creator);
        const ImportSwap deleting = spyOn(deleter);
        const auto wasDeleted = [] { return received == Arguments{Answer}; };

        for (int allowed = 0;; ++allowed) {
            Value made;
            host.ledger.failAllocation(allowed);
            statusOf([&] { made = dc.call(creator.method); });
            const bool failed = host.ledger.stopFailing();
            EXPECT_EQ(wasDeleted(), made.isVoid()) << "with " << allowed << " allocations";
            if (!failed)
                break;
        }

        host.lackClass(classId);
        EXPECT_EQ(dc.call(creator.method), Void);
        EXPECT_TRUE(wasDeleted());
    }
}

} // namespace
} // namespace casement::tests
