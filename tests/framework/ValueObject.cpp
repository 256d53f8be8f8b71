// The protocol that all objects share, on one plug-in of each style.
#include "tests/support/XtraTest.h"

namespace casement::tests {
namespace {

class ValueObject : public XtraTest {
protected:
    Value rect = host.create("RECT");       // style B
    Value time = host.create("SYSTEMTIME"); // style A
};

TEST_F(ValueObject, NamesIgnoreCaseAndKeepToTheirKind) {
    rect.set("LEFT", 3);
    EXPECT_EQ(rect["Left"], 3);
    EXPECT_STATUS(rect["width"], ErrUnknownProperty);
    EXPECT_STATUS(rect["OffsetRect"], ErrUnknownProperty);
    EXPECT_STATUS(rect.call("left"), ErrUnknownHandler);
    EXPECT_STATUS(rect.call("GetLeft"), ErrUnknownHandler);
    EXPECT_STATUS(rect.set("Pointer", 0), ErrUnknownProperty);
}

TEST_F(ValueObject, ADirectWriteTakesAFloatAndIgnoresIndexes) {
    rect.set("left", 7.0, {1, 2, 3});
    EXPECT_EQ(rect["left"], 7);
    rect.set("left", "8");
    EXPECT_EQ(rect["left"], 0);
}

TEST_F(ValueObject, AForwardedWriteIsAMethodCall) {
    time.set("Hour", 7.0);
    EXPECT_EQ(time["Hour"], 0) << "a method takes only an integer for an integer";
    time.set("Hour", 7, {5});
    EXPECT_EQ(time["Hour"], 5) << "the index values come first";
}

TEST_F(ValueObject, AMissingOrMistypedArgumentIsZeroAndTheRestAreStillRead) {
    rect.call("SetRect", 1, 2, 3, 4, "spare");
    rect.call("SetRect", 1.0, "2", 30);
    EXPECT_THAT((std::array{rect["left"], rect["top"], rect["right"], rect["bottom"]}),
                ElementsAre(0, 0, 30, 0));
}

TEST_F(ValueObject, GetAtAndSetAtReachPropertiesByName) {
    EXPECT_EQ(rect.call("SetAt", "top", 1, 2, 9), Void);
    EXPECT_EQ(rect.call("GetAt", "top"), 9);
    EXPECT_EQ(time.call("GetAt", "pointer"), time.call("GetPointer"));
    rect.call("SetAt", "top");
    EXPECT_EQ(rect["top"], 0);

    EXPECT_STATUS(rect.call("GetAt", "width"), ErrUnknownProperty);
    EXPECT_STATUS(rect.call("GetAt"), ErrUnknownHandler);
    EXPECT_STATUS(rect.call("SetAt", symbolOf("top"), 1), ErrUnknownHandler);
}

TEST_F(ValueObject, SetDataCopiesARecordAndNeverReadsNull) {
    const RECT source{1, 2, 3, 4};
    rect.setData(GuardedBytes(&source, sizeof source).data());
    rect.setData(nullptr);
    rect.setData(&rect.record<RECT>());
    EXPECT_EQ(rect["bottom"], 4);
}

TEST_F(ValueObject, UnsupportedOperationsSaySo) {
    IMoaMmXValue& object = time.object();
    std::int32_t out[] = {1, 1, 1};
    EXPECT_THAT((std::array{object.Slot4(&out[0]), object.Slot5(out, out), object.Slot10(out, out),
                            object.Slot12(out), object.Slot15(out, out), object.Slot18(&out[1]),
                            object.Slot19(out), object.Slot20(out)}),
                testing::Each(ErrNotSupported));
    EXPECT_EQ(object.Count(nullptr, &out[2]), Ok);
    EXPECT_THAT(out, testing::Each(0));

    LingoValue result;
    EXPECT_EQ(object.GetPropRef(&time.raw(), symbolOf("Pointer"), 0, nullptr, &result), Ok);
    EXPECT_EQ(Value::adopt(result), time["Pointer"]);
}

TEST_F(ValueObject, DirectorCodeCanAlwaysBeReadAndReset) {
    for (const Value& object : {rect, time}) {
        object.set("DirectorCode", "no such code");
        EXPECT_EQ(object["DirectorCode"], "no such code");
        EXPECT_THAT(object.call("Interface").text(), StartsWith("??common\r"));

        object.set("DirectorCode", std::string(300, 'x'));
        EXPECT_EQ(object["DirectorCode"], std::string(255, 'x'));
        object.set("DirectorCode", 949);
        EXPECT_EQ(object["DirectorCode"], "");

        EXPECT_EQ(object.call("SetDirectorCode", "UTF-8"), 1);
        EXPECT_THAT(object.call("Interface").text(), StartsWith("¡ácommon\r"));
        EXPECT_EQ(object.call("SetDirectorCode"), 1);
        EXPECT_THAT(object.call("Interface").text(), StartsWith("\xA1\xE1"
                                                                "common\r"));
    }
}

TEST_F(ValueObject, AWarmCallAsksTheHostForNoSymbol) {
    const Value ticks = host.create("FILETIME");
    const auto script = [&] {
        rect.call("CopyRect", rect);
        ticks.set("Value", ticks["Value"]);
        ticks["SystemTime"].set("Year", time["Year"]);
    };
    script();
    const std::size_t asked = host.values.symbolsAsked;
    script();
    EXPECT_EQ(host.values.symbolsAsked, asked);
}

TEST_F(ValueObject, ARefusedServiceIsAnErrorAndChangesNothing) {
    const Value ticks = host.create("FILETIME");
    ticks.set("LowPart", 5);
    rect.set("left", 5);

    host.refuseService(ListService::Id);
    EXPECT_STATUS(ticks.set("Value", Value::propList({{"low", 1}})), ErrNoInterface);
    host.refuseService(ObjectValueService::Id);
    EXPECT_STATUS(rect.call("CopyRect", 1), ErrNoInterface);
    host.refuseService(ValueService::Id);
    EXPECT_STATUS(rect.set("left", 6), ErrNoInterface);

    host.withholdNothing();
    EXPECT_EQ(ticks["LowPart"], 5);
    EXPECT_EQ(rect["left"], 5);
}

class HandOver : public XtraTest {
protected:
    Value time = host.create("FILETIME");
};

TEST_F(HandOver, TheNewObjectHasItsOwnCopyAndTheCreatorsCode) {
    time.set("DirectorCode", "char");
    const Value date = time["SystemTime"];
    EXPECT_EQ(date["DirectorCode"], "char");
    EXPECT_EQ(time["IID"]["DirectorCode"], "char");

    time = Void;
    EXPECT_FALSE(host.module("FILETIME").isBusy());
    EXPECT_EQ(date["Year"], 1601);
}

TEST_F(HandOver, AClassThatIsNotInstalledGivesVoid) {
    host.lackClass(SystemTimeClass);
    host.lackClass(GuidClass);
    EXPECT_EQ(time["SystemTime"], Void);
    EXPECT_EQ(time["IID"], Void);
}

using KoreanInterfaceText = XtraTest;

TEST_F(KoreanInterfaceText, BlocksOpenWithABlackSquare) {
    EXPECT_THAT(host.create("RECT")["Interface"].text(),
                StartsWith("■common\r-Interface:STRING\r+Directorcode:STRING\r-Pointer:LONG_PTR\r"
                           "■RECT\rCopyRect(src:RECT):BOOL\r"));
}

} // namespace
} // namespace casement::tests
