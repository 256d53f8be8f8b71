// What the records have in common: plain fields, times, and SetData without a source.
#include "tests/com/ComTest.h"

#include <mmsystem.h>
#include <strmif.h>

namespace casement::tests {
namespace {

using ComRecords = XtraTest;

// Walks one table of records, each with its SDK size and the places of its plain fields, through
// three stages: the fields, a copy through SetData, and SetData with a null source. Covering
// another plain field takes only another FIELD_CASE.
TEST_F(ComRecords, PlainFieldsLieWhereTheSdkHasThem) {
    const struct {
        const char* name;
        std::size_t size;
        std::vector<FieldCase> fields;
    } records[] = {
        {"STATSTG",
         sizeof(STATSTG),
         {FIELD_CASE("Type", STATSTG, type), FIELD_CASE("GrfMode", STATSTG, grfMode),
          FIELD_CASE("GrfLocksSupported", STATSTG, grfLocksSupported),
          FIELD_CASE("GrfStateBits", STATSTG, grfStateBits), FIELD_CASE("Reserved", STATSTG, reserved)}},
        {"AM_STREAM_INFO",
         sizeof(AM_STREAM_INFO),
         {FIELD_CASE("DwStartCookie", AM_STREAM_INFO, dwStartCookie),
          FIELD_CASE("DwStopCookie", AM_STREAM_INFO, dwStopCookie),
          FIELD_CASE("DwFlags", AM_STREAM_INFO, dwFlags)}},
        {"Quality",
         sizeof(Quality),
         {FIELD_CASE("Type", Quality, Type), FIELD_CASE("Proportion", Quality, Proportion)}},
        {"STGMEDIUM", sizeof(STGMEDIUM), {FIELD_CASE("Tymed", STGMEDIUM, tymed)}},
        {"FORMATETC",
         sizeof(FORMATETC),
         {FIELD_CASE("Format", FORMATETC, cfFormat), FIELD_CASE("Aspect", FORMATETC, dwAspect),
          FIELD_CASE("Index", FORMATETC, lindex), FIELD_CASE("Tymed", FORMATETC, tymed)}},
        {"STATDATA",
         sizeof(STATDATA),
         {FIELD_CASE("Advf", STATDATA, advf), FIELD_CASE("DwConnection", STATDATA, dwConnection)}},
        {"OLEVERB",
         sizeof(OLEVERB),
         {FIELD_CASE("LVerb", OLEVERB, lVerb), FIELD_CASE("FuFlags", OLEVERB, fuFlags),
          FIELD_CASE("GrfAttribs", OLEVERB, grfAttribs)}},
        {"OLEINPLACEFRAMEINFO",
         sizeof(OLEINPLACEFRAMEINFO),
         {FIELD_CASE("FMDIApp", OLEINPLACEFRAMEINFO, fMDIApp),
          FIELD_CASE("HwndFrame", OLEINPLACEFRAMEINFO, hwndFrame),
          FIELD_CASE("Haccel", OLEINPLACEFRAMEINFO, haccel),
          FIELD_CASE("CAccelEntries", OLEINPLACEFRAMEINFO, cAccelEntries)}},
        {"AM_MEDIA_TYPE",
         sizeof(AM_MEDIA_TYPE),
         {FIELD_CASE("FixedSizeSamples", AM_MEDIA_TYPE, bFixedSizeSamples),
          FIELD_CASE("TemporalCompression", AM_MEDIA_TYPE, bTemporalCompression),
          FIELD_CASE("SampleSize", AM_MEDIA_TYPE, lSampleSize)}},
        {"WAVEFORMAT",
         sizeof(WAVEFORMAT),
         {FIELD_CASE("FormatTag", WAVEFORMAT, wFormatTag), FIELD_CASE("Channels", WAVEFORMAT, nChannels),
          FIELD_CASE("SamplesPerSec", WAVEFORMAT, nSamplesPerSec),
          FIELD_CASE("AvgBytesPerSec", WAVEFORMAT, nAvgBytesPerSec),
          FIELD_CASE("BlockAlign", WAVEFORMAT, nBlockAlign)}},
        {"WAVEFORMATEX",
         sizeof(WAVEFORMATEX),
         {FIELD_CASE("FormatTag", WAVEFORMATEX, wFormatTag), FIELD_CASE("Channels", WAVEFORMATEX, nChannels),
          FIELD_CASE("SamplesPerSec", WAVEFORMATEX, nSamplesPerSec),
          FIELD_CASE("AvgBytesPerSec", WAVEFORMATEX, nAvgBytesPerSec),
          FIELD_CASE("BlockAlign", WAVEFORMATEX, nBlockAlign),
          FIELD_CASE("BitsPerSample", WAVEFORMATEX, wBitsPerSample)}},
    };
    for (const auto& [name, size, fields] : records) {
        SCOPED_TRACE(name);
        const Value object = host.create(name);
        expectFields(object, size, fields);
        for (const FieldCase& field : fields) {
            // The field must read 0 here, so that the 256 below can only come from its setter. 256
            // is 0x0100 with a zero low byte, so a setter or getter that handled one byte alone
            // would give 0.
            EXPECT_EQ(object[field.property], 0);
            EXPECT_EQ(object.call(std::string("Set") + field.property, 256), 1);
            EXPECT_EQ(object.call(std::string("Get") + field.property), 256);
        }

        const Value copy = host.create(name);
        // The source ends at a guard page after exactly size bytes, so a SetData that read past
        // the record would fault. The copy must match in the whole record, not only in the fields
        // listed.
        copy.setData(GuardedBytes(&object.record<BYTE>(), size).data());
        EXPECT_EQ(bytesAt(&copy.record<BYTE>(), size), bytesAt(&object.record<BYTE>(), size));

        copy.setData(nullptr);
        // Two of the records keep what they have when the source is null; the others become like a
        // new object. They are not compared with zeros, because OLEINPLACEFRAMEINFO starts with
        // its size filled in. The name becomes a string first, since comparing the bare pointers
        // would compare addresses.
        const bool ignoresNull = name == std::string("Quality") || name == std::string("WAVEFORMAT");
        const Value expected = ignoresNull ? object : host.create(name);
        EXPECT_EQ(bytesAt(&copy.record<BYTE>(), size), bytesAt(&expected.record<BYTE>(), size));
    }
}

TEST_F(ComRecords, ObjectFieldsAreCopiedInAndOut) {
    const std::pair<const char*, FieldCase> cases[] = {
        {"STATSTG", FIELD_CASE("Clsid", STATSTG, clsid)},
        {"STATSTG", FIELD_CASE("CbSize", STATSTG, cbSize)},
        {"AM_MEDIA_TYPE", FIELD_CASE("MajorType", AM_MEDIA_TYPE, majortype)},
        {"AM_MEDIA_TYPE", FIELD_CASE("SubType", AM_MEDIA_TYPE, subtype)},
        {"AM_MEDIA_TYPE", FIELD_CASE("FormatType", AM_MEDIA_TYPE, formattype)},
    };
    for (const auto& [name, field] : cases) {
        SCOPED_TRACE(field.property);
        const Value object = host.create(name);
        // The text has 16 characters: a GUID takes them all, and CbSize takes the first 8.
        const Bytes given = bytesAt("sixteen bytes...", field.size);
        // The guarded bytes are a temporary and go at the end of this statement, so the record
        // needs its own copy by the time it is checked.
        object.set(field.property, objectAt(GuardedBytes(given.data(), given.size()).data()));
        EXPECT_EQ(object.call(std::string("Set") + field.property, 7), 1) << "and leaves the field alone";
        EXPECT_EQ(bytesAt(&object.record<BYTE>() + field.offset, field.size), given);
        EXPECT_EQ(bytesAt(&object[field.property].record<BYTE>(), field.size), given);
    }
}

TEST_F(ComRecords, StreamTimesCanBeSetThoughListedAsReadOnly) {
    const Value info = host.create("AM_STREAM_INFO");
    info.set("TStart", objectHolding(10'000'000LL));
    // This value is negative and needs more than 32 bits, so it arrives whole only if all 64 are
    // stored.
    info.set("TStop", objectHolding(-1LL << 40));
    EXPECT_EQ(info.call("SetTStop", 5), 1);
    EXPECT_EQ(info.record<AM_STREAM_INFO>().tStart, 10'000'000);
    EXPECT_EQ(info.record<AM_STREAM_INFO>().tStop, -1LL << 40);

    const Value start = info["TStart"];
    EXPECT_EQ(start.typeName(), symbolOf("LARGE_INTEGER"));
    // What one getter made is the source for the other setter. start was read before this and must
    // go on showing the old time.
    info.set("TStart", info["TStop"]);
    EXPECT_EQ(info.record<AM_STREAM_INFO>().tStart, -1LL << 40);
    EXPECT_EQ(start.record<LONGLONG>(), 10'000'000) << "it has a copy of its own";
}

TEST_F(ComRecords, TimesAreSystemTimesThatReadBack) {
    constexpr SYSTEMTIME LeapDayNoon{2024, 2, 4, 29, 12, 0, 0, 0};
    // Noon on 29 February 2024 is 13,353,681,600 seconds after the start of 1601, at ten million
    // ticks to the second. The weekday in the date, 4 for Thursday, has to be right as well,
    // because the time read back is compared byte for byte.
    constexpr std::int64_t Ticks = 133'536'816'000'000'000;
    const std::tuple<const char*, std::size_t, FieldCase> cases[] = {
        {"STATSTG", sizeof(STATSTG), FIELD_CASE("Mtime", STATSTG, mtime)},
        {"STATSTG", sizeof(STATSTG), FIELD_CASE("Ctime", STATSTG, ctime)},
        {"STATSTG", sizeof(STATSTG), FIELD_CASE("Atime", STATSTG, atime)},
        {"Quality", sizeof(Quality), FIELD_CASE("Late", Quality, Late)},
        {"Quality", sizeof(Quality), FIELD_CASE("TimeStamp", Quality, TimeStamp)},
    };
    for (const auto& [name, size, field] : cases) {
        SCOPED_TRACE(field.property);
        const Value object = host.create(name);
        BYTE* record = &object.record<BYTE>();
        EXPECT_EQ(object[field.property]["Year"], 1601);

        // The valid date goes first, so that the other two have something to spoil: an all-zero
        // SYSTEMTIME has month 0 and is no date, and 1 is no object. Both are answered with 1, as
        // the date is, and must leave the field as it was.
        for (const Value& time : {objectHolding(LeapDayNoon), objectHolding(SYSTEMTIME{}), Value(1)})
            EXPECT_EQ(object.call(std::string("Set") + field.property, time), 1);
        Bytes expected(size);
        std::memcpy(&expected[field.offset], &Ticks, sizeof Ticks);
        EXPECT_EQ(bytesAt(record, size), expected) << "only the valid date counts, and only for this field";
        EXPECT_EQ(bytesOf(object[field.property].record<SYSTEMTIME>()), bytesOf(LeapDayNoon));

        // Byte 7 is the highest of the little-endian count, so this sets its sign bit. Such a
        // count must read as an all-zero SYSTEMTIME and not as some date.
        record[field.offset + 7] |= 0x80;
        EXPECT_EQ(bytesOf(object[field.property].record<SYSTEMTIME>()), bytesOf(SYSTEMTIME{}));
    }
}

TEST_F(ComRecords, QualityStartsWithoutADirectorCodeAndPassesThatOn) {
    const Value quality = host.create("Quality");
    EXPECT_EQ(quality["DirectorCode"], "");
    EXPECT_EQ(quality["Late"]["DirectorCode"], "");
}

TEST_F(ComRecords, FrameInfoKeepsItsOwnSize) {
    const Value frame = host.create("OLEINPLACEFRAMEINFO");
    // With four-byte handles the record is five members of 4 bytes each, 20 in all.
    EXPECT_EQ(frame["Cb"], 20);
    const OLEINPLACEFRAMEINFO unsized{0, TRUE, nullptr, nullptr, 12};
    // The source gives its own size as 0. The 12 is taken from it, but Cb stays 20, and a script
    // has no property or handler to change it with.
    frame.setData(&unsized);
    EXPECT_THAT((std::array{frame["Cb"], frame["CAccelEntries"]}), ElementsAre(20, 12));
    EXPECT_STATUS(frame.set("Cb", 0), ErrUnknownProperty);
    EXPECT_STATUS(frame.call("SetCb", 0), ErrUnknownHandler);
}

} // namespace
} // namespace casement::tests
