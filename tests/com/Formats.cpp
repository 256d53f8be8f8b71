// FORMATETC, and STATDATA, which has one inside it.
#include "tests/com/ComTest.h"

namespace casement::tests {
namespace {

// It announces `size` bytes, and has at most 40. It has whole words, to stay aligned before a guard page.
Bytes deviceOf(DWORD size) {
    // Rounds down to whole words and stays between 4 and 40: 0 gives 4 bytes, 11 gives 8, 12 gives
    // 12 and 0xF0000000 gives 40.
    Bytes device(std::clamp<DWORD>(size / 4 * 4, sizeof size, 40), 'd');
    std::memcpy(device.data(), &size, sizeof size);
    return device;
}

Bytes deviceIn(const Value& format) {
    const Value device = format["TargetDevice"];
    const auto* record = device["Pointer"].address<DVTARGETDEVICE*>();
    return bytesAt(record, record ? record->tdSize : 0);
}

class Format : public XtraTest {
protected:
    Format() { format.set("TargetDevice", companion("DVTARGETDEVICE", device.data())); }

    const Bytes device = deviceOf(40);
    Value format = host.create("FORMATETC");
};

TEST_F(Format, KeepsItsOwnDeviceEvenWhenThatIsTheSource) {
    EXPECT_EQ(deviceIn(format), device);
    // The source is the very block that this replaces, so it has to be copied before the old one
    // is freed.
    format.set("TargetDevice", objectAt(format.record<FORMATETC>().ptd));
    EXPECT_EQ(deviceIn(format), device);
    format.setData(&format.record<FORMATETC>());
    EXPECT_EQ(deviceIn(format), device);

    // What is no object clears the device.
    EXPECT_EQ(format.call("SetTargetDevice", 7), 1);
    EXPECT_THAT(deviceIn(format), IsEmpty());
}

TEST_F(Format, ADeviceTooShortOrTooLongIsNone) {
    // The tdSize and four offsets of a DVTARGETDEVICE take 12 bytes, so 11 can't hold them. The
    // last case announces far more than the 40 bytes before the guard page, and must also drop the
    // device that the 12 left.
    for (const auto& [size, isKept] : {std::pair{0u, false}, {11, false}, {12, true}, {0xF000'0000, false}}) {
        const Bytes given = deviceOf(size);
        const GuardedBytes guarded(given.data(), given.size());
        EXPECT_EQ(format.call("SetTargetDevice", objectAt(guarded.data())), 1);
        EXPECT_EQ(deviceIn(format), isKept ? given : Bytes()) << size;
    }
}

class Connection : public Format {
protected:
    // Declared before connection and so destroyed after it: the connection releases its reference
    // while the sink is still there.
    Sink sink;
    Value connection = host.create("STATDATA");
};

TEST_F(Connection, CopiesAFormatInAndOutWithItsDevice) {
    format.set("Format", CF_TEXT);
    // The exchange empties format, so the object given here goes with the statement, and the
    // connection needs a device of its own.
    connection.set("Formatetc", std::exchange(format, Void));
    // A STATDATA begins with its FORMATETC, so this gives the connection its own format as the
    // source.
    connection.set("Formatetc", connection);
    format = connection["Formatetc"];

    EXPECT_EQ(connection.call("SetFormatetc", 7), 1);
    EXPECT_EQ(bytesOf(connection.record<STATDATA>().formatetc), Bytes(sizeof(FORMATETC)));
    EXPECT_EQ(format["Format"], CF_TEXT);
    EXPECT_EQ(deviceIn(format), device);
}

TEST_F(Connection, HoldsOneReferenceToItsSink) {
    EXPECT_EQ(connection["PAdvSink"]["Pointer"], 0);
    connection.set("PAdvSink", companion("IAdviseSink", &sink));
    connection.set("PAdvSink", objectAt(&sink));
    EXPECT_EQ(connection["PAdvSink"]["Pointer"], addressOf(&sink));
    EXPECT_EQ(sink.references, 1u);

    EXPECT_EQ(connection.call("SetPAdvSink", companion("IStream", newStream().get())), 1);
    EXPECT_EQ(connection["PAdvSink"]["Pointer"], 0);
    EXPECT_EQ(sink.references, 0u);
}

TEST_F(Connection, SetDataTakesItsOwnDeviceAndReference) {
    // This struct only borrows: it takes no reference to the sink, and its device belongs to
    // format, which is let go before the last checks.
    const STATDATA source{format.record<FORMATETC>(), ADVF_NODATA, &sink, 9};
    connection.setData(&source);
    format = Void;
    connection.setData(&connection.record<STATDATA>());
    EXPECT_EQ(deviceIn(connection["Formatetc"]), device);
    EXPECT_EQ(sink.references, 1u);
    connection = Void;
    EXPECT_EQ(sink.references, 0u);
}

} // namespace
} // namespace casement::tests
