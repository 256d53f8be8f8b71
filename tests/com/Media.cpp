// WAVEFORMATEX, and the AM_MEDIA_TYPE that is made from one.
#include "tests/com/ComTest.h"

#include <mmreg.h>
#include <strmif.h>
#include <uuids.h>

namespace casement::tests {
namespace {

class Wave : public XtraTest {
protected:
    Wave() {
        wave.set("Channels", 2);
        // Size comes before the copy, because it makes the room behind the 18 bytes of the
        // WAVEFORMATEX.
        wave.set("Size", 4);
        std::memcpy(extra(), "abcd", 4);
    }

    BYTE* extra() const { return &wave.record<BYTE>() + sizeof(WAVEFORMATEX); }
    Bytes extraBytes() const { return bytesAt(extra(), wave["Size"].integer()); }

    Value wave = host.create("WAVEFORMATEX");
};

TEST_F(Wave, SizeKeepsTheBytesThatFitAndAddsZeros) {
    EXPECT_EQ(wave.call("SetSize", 6), 1);
    EXPECT_THAT(extraBytes(), ElementsAre('a', 'b', 'c', 'd', 0, 0));
    // The size is a WORD, so 0x10002 is cut to 2.
    wave.set("Size", 0x10002);
    wave.setData(&wave.record<WAVEFORMATEX>());
    EXPECT_THAT(extraBytes(), ElementsAre('a', 'b'));
    EXPECT_EQ(wave["Channels"], 2);

    // Cut to a WORD, -1 is 65,535, which with the 18 bytes of the record makes 65,553.
    wave.set("Size", -1);
    EXPECT_EQ(host.heap.blocks.sizeOf(&wave.record<BYTE>()), 65'553u);
}

TEST_F(Wave, CopiesNoMoreThanItsBlockHolds) {
    // Written straight into the record, the size no longer matches the block, which still has 4
    // extra bytes. The setter has to go by the block, and fills the other 2 of the 6 with zeros.
    wave.record<WAVEFORMATEX>().cbSize = 60'000;
    wave.set("Size", 6);
    EXPECT_THAT(extraBytes(), ElementsAre('a', 'b', 'c', 'd', 0, 0));

    wave.record<WAVEFORMATEX>().cbSize = 7;
    wave.setData(&wave.record<WAVEFORMATEX>());
    EXPECT_THAT(extraBytes(), ElementsAre('a', 'b', 'c', 'd', 0, 0, 0));
}

class MediaType : public Wave {
protected:
    Bytes formatBlock() const {
        const Value bytes = type["PbFormat"];
        // PbFormat answers with an object whose memory is a ULONG count and then that many bytes.
        const ULONG& count = bytes.record<ULONG>();
        return bytesAt(&count + 1, count);
    }

    Value type = host.create("AM_MEDIA_TYPE");
    // Refers into the object, so it is good only while type holds that object.
    AM_MEDIA_TYPE& record = type.record<AM_MEDIA_TYPE>();
};

TEST_F(MediaType, IsMadeFromAWaveFormatWithoutReadingPastIt) {
    // Each case offers exactly the bytes that may be read. PCM ends at 16, before cbSize, so its
    // 22 can't be looked at. The others have 18 + cbSize. With 22 extra bytes there is a whole
    // WAVEFORMATEXTENSIBLE of 40, which brings its own subtype; with 21 it is one byte short, and
    // the subtype is made from the tag, as it is for 0x55.
    const struct {
        WORD tag;
        WORD cbSize;
        std::size_t readable;
        GUID subtype;
    } cases[] = {
        {WAVE_FORMAT_PCM, 22, 16, MEDIASUBTYPE_PCM},
        {0x55, 12, 30, guid("{00000055-0000-0010-8000-00AA00389B71}")},
        {WAVE_FORMAT_EXTENSIBLE, 22, 40, MEDIASUBTYPE_DOLBY_AC3},
        {WAVE_FORMAT_EXTENSIBLE, 21, 39, guid("{0000FFFE-0000-0010-8000-00AA00389B71}")},
    };
    for (const auto& [tag, cbSize, readable, subtype] : cases) {
        SCOPED_TRACE(readable);
        // The block alignment 0x8004 has its top bit set, so the sample size comes out as 32,772
        // only if it is not taken as signed.
        const WAVEFORMATEXTENSIBLE source{
            {tag, 2, 44'100, 176'400, 0x8004, 16, cbSize}, {16}, 3, MEDIASUBTYPE_DOLBY_AC3};
        const GuardedBytes guarded(&source, readable);
        Bytes block = bytesAt(&source, readable);
        // The 16 bytes of the PCM case grow to 18, and the added zeros make its cbSize 0.
        block.resize(std::max(readable, sizeof(WAVEFORMATEX)));

        for (const bool setFormat : {true, false}) {
            // Gives the call something to clear. The false round follows the true one, and so must
            // also drop the block left by it.
            type.set("TemporalCompression", 1);
            EXPECT_EQ(type.call("CreateAudioMediaType", objectAt(guarded.data()), setFormat), Void);
            EXPECT_EQ(bytesOf(record.majortype), bytesOf(MEDIATYPE_Audio));
            EXPECT_EQ(bytesOf(record.subtype), bytesOf(subtype));
            EXPECT_EQ(bytesOf(record.formattype), bytesOf(FORMAT_WaveFormatEx));
            EXPECT_THAT(
                (std::array{type["FixedSizeSamples"], type["TemporalCompression"], type["SampleSize"]}),
                ElementsAre(1, 0, 0x8004));
            EXPECT_EQ(formatBlock(), setFormat ? block : Bytes());
        }
    }
}

TEST_F(MediaType, CanBeMadeFromItsOwnFormatBlock) {
    type.call("CreateAudioMediaType", wave, 1);
    type.call("CreateAudioMediaType", objectAt(record.pbFormat), 1);
    EXPECT_EQ(formatBlock(), bytesAt(&wave.record<BYTE>(), 22));
}

TEST_F(MediaType, IsEmptiedByFreeMediaTypeAndByAMissingWaveFormat) {
    for (const auto& [method, answer] :
         {std::pair{"FreeMediaType", Value(1)}, {"CreateAudioMediaType", Void}}) {
        type.call("CreateAudioMediaType", wave, 1);
        EXPECT_EQ(type.call(method), answer);
        EXPECT_EQ(bytesOf(record), Bytes(sizeof record)) << method;
        EXPECT_EQ(host.heap.taskMemory.count(), 0u);
    }
}

TEST_F(MediaType, IsWholeOrEmptyWhenMemoryRunsOut) {
    // Lets no allocation succeed before the failure, then one, then two, until a round ends
    // without any failure. After each, the record is either an audio type with all 22 bytes or has
    // neither.
    for (int allowed = 0, failed = true; failed; ++allowed) {
        host.ledger.failAllocation(allowed);
        statusOf([&] { type.call("CreateAudioMediaType", wave, 1); });
        failed = host.ledger.stopFailing();
        EXPECT_EQ(record.majortype == MEDIATYPE_Audio, record.cbFormat == 22) << allowed;
    }
    EXPECT_EQ(type["CbFormat"], 22);
}

TEST_F(MediaType, KeepsItsOwnCopyOfTheFormatBlock) {
    type.set("PbFormat", objectHoldingBytes("\3\0\0\0abc", 7));
    EXPECT_EQ(type.call("SetPbFormat", 7), 1);
    EXPECT_EQ(type["CbFormat"], 3);
    EXPECT_STATUS(type.set("CbFormat", 9), ErrUnknownProperty);
    EXPECT_STATUS(type.set("IUnknown", Void), ErrUnknownProperty);

    // From here the count is wrong: the block still has 3 bytes, and both reading and copying must
    // stop there.
    record.cbFormat = 9;
    EXPECT_THAT(formatBlock(), ElementsAre('a', 'b', 'c')) << "no more than the block holds";
    type.setData(&record);
    EXPECT_THAT(formatBlock(), ElementsAre('a', 'b', 'c'));

    type.set("PbFormat", objectHolding(ULONG{0}));
    EXPECT_EQ(type["CbFormat"], 0);
    EXPECT_EQ(record.pbFormat, nullptr);
}

TEST_F(MediaType, SetDataTakesAReferenceEvenWithoutMemoryForTheBlock) {
    const Ref<IStream> stream = newStream();
    BYTE block[] = {1, 2};
    AM_MEDIA_TYPE source{};
    source.pUnk = stream.get();
    source.cbFormat = sizeof block;
    source.pbFormat = block;

    type.setData(&source);
    block[0] = 9;
    EXPECT_THAT(formatBlock(), ElementsAre(1, 2));
    EXPECT_EQ(type["IUnknown"]["Pointer"], addressOf(stream.get()));

    // Only the block is given up when memory runs out. The reference is taken all the same, and
    // the one from the first SetData is let go, so 2 are left: the test's and the object's.
    setDataWithoutMemory(type, &source);
    EXPECT_EQ(type["CbFormat"], 0);
    EXPECT_EQ(record.pbFormat, nullptr);
    EXPECT_EQ(referencesTo(*stream), 2u);
    // record refers into the object that goes here, so nothing may use it after this.
    type = Void;
    EXPECT_EQ(referencesTo(*stream), 1u);
}

TEST_F(MediaType, KeepsTheOnlyReferenceWhenItIsItsOwnSourceAndFreesItOnRequest) {
    Sink sink;
    AM_MEDIA_TYPE source{};
    source.pUnk = &sink;
    type.setData(&source);
    // If the only reference were released before a new one is added, the count would reach 0, and
    // Sink fails an AddRef after that.
    type.setData(&record);
    EXPECT_EQ(sink.references, 1u);

    EXPECT_EQ(type.call("FreeMediaType"), 1);
    EXPECT_EQ(sink.references, 0u);
    EXPECT_EQ(bytesOf(record), Bytes(sizeof record));
}

} // namespace
} // namespace casement::tests
