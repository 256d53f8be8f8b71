// AM_MEDIA_TYPE: the type of a DirectShow stream, with its own copy of the format block.
#include "com/Records.h"
#include "framework/Xtra.h"

#include <mmreg.h>
#include <strmif.h>

namespace casement {
namespace {

constexpr GUID MEDIATYPE_Audio = guid("{73647561-0000-0010-8000-00AA00389B71}");
constexpr GUID FORMAT_WaveFormatEx = guid("{05589F81-C356-11CE-BF01-00AA0055595A}");

// A wave format is read no further than it says it goes. A PCM one may even end before cbSize.

GUID subtypeOf(const WAVEFORMATEX& wave) {
    if (wave.wFormatTag == WAVE_FORMAT_EXTENSIBLE &&
        sizeof wave + wave.cbSize >= sizeof(WAVEFORMATEXTENSIBLE))
        return reinterpret_cast<const WAVEFORMATEXTENSIBLE&>(wave).SubFormat;
    GUID subtype = guid("{00000000-0000-0010-8000-00AA00389B71}");
    subtype.Data1 = wave.wFormatTag;
    return subtype;
}

TaskBlock formatBlockOf(const WAVEFORMATEX& wave) {
    if (wave.wFormatTag != WAVE_FORMAT_PCM)
        return {&wave, sizeof wave + wave.cbSize};
    WAVEFORMATEX pcm{};
    std::memcpy(&pcm, &wave, offsetof(WAVEFORMATEX, cbSize));
    return {&pcm, sizeof pcm};
}

class MediaType : public AM_MEDIA_TYPE {
public:
    void setData(const void* source) {
        copyOrClear<AM_MEDIA_TYPE>(*this, source);
        hold(TaskBlock(pbFormat, formatSize()));
        heldUnknown = share(pUnk);
    }

    bool FreeMediaType() {
        setData(nullptr);
        return true;
    }

    // Without a wave format, or without memory for its copy, the record is left empty.
    void CreateAudioMediaType(const WAVEFORMATEX* wave, bool setFormat) {
        TaskBlock block = wave && setFormat ? formatBlockOf(*wave) : TaskBlock();
        if (!wave || (setFormat && block.size() == 0))
            return setData(nullptr);
        AM_MEDIA_TYPE audio{};
        audio.majortype = MEDIATYPE_Audio;
        audio.subtype = subtypeOf(*wave);
        audio.bFixedSizeSamples = TRUE;
        audio.lSampleSize = wave->nBlockAlign;
        audio.formattype = FORMAT_WaveFormatEx;
        setData(&audio);
        hold(std::move(block));
    }

    // A BYTE object is given a count and a pointer, but its own Pointer has the bytes right after the count.
    OwnedValue format(CScript& script) const {
        const struct {
            std::size_t count;
            const BYTE* bytes;
        } given{formatSize(), pbFormat};
        return HandOverObject(script, ByteClass, &given);
    }

    void setFormat(const ULONG* count) {
        if (count)
            hold(TaskBlock(count + 1, *count));
    }

    OwnedValue unknown(CScript& script) const { return HandOverObject(script, UnknownClass, pUnk); }

private:
    // Of our own block no more than it holds, whatever was written to cbFormat through Pointer.
    std::size_t formatSize() const {
        if (pbFormat == formatBlock.as<BYTE>())
            return std::min<std::size_t>(cbFormat, formatBlock.size());
        return pbFormat ? cbFormat : 0;
    }

    void hold(TaskBlock block) {
        formatBlock = std::move(block);
        cbFormat = formatBlock.size();
        pbFormat = formatBlock.as<BYTE>();
    }

    TaskBlock formatBlock;
    Ref<IUnknown> heldUnknown;
};

constexpr const char* commonBlock[] = {
    "Interface():STRING", "GetDirectorCode():STRING", "SetDirectorCode(code:STRING):HRESULT",
    "GetPointer():int",   "+Directorcode:STRING",     "-pointer:int",
};

constexpr Member<MediaType> members[] = {
    listed("SetPbFormat(val:BYTE):HRESULT"),
    listed("SetSampleSize(val:int):HRESULT"),
    listed("SetTemporalCompression(val:HRESULT):HRESULT"),
    listed("SetFixedSizeSamples(val:HRESULT):HRESULT"),
    listed("SetFormatType(val:GUID):HRESULT"),
    listed("SetSubType(val:GUID):HRESULT"),
    listed("SetMajortype(val:GUID):HRESULT"),
    listed("GetIUnknown():IUnknown"),
    listed("GetMajorType():GUID"),
    listed("GetSubType():GUID"),
    listed("GetFormatType():GUID"),
    listed("GetFixedSizeSamples():int"),
    listed("GetTemporalCompression():HRESULT"),
    listed("GetSampleSize():int"),
    listed("GetCbFormat():int"),
    listed("GetPbFormat():BYTE"),
    // Answers void, whatever its line says.
    method<&MediaType::CreateAudioMediaType>(
        "CreateAudioMediaType(waveformat:WAVEFORMATEX,bSetFormat:int):int"),
    method<&MediaType::FreeMediaType>("FreeMediaType():int"),

    accessors<&AM_MEDIA_TYPE::majortype>("+MajorType:GUID"),
    accessors<&AM_MEDIA_TYPE::subtype>("+SubType:GUID"),
    accessors<&AM_MEDIA_TYPE::formattype>("+FormatType:GUID"),
    accessors<&AM_MEDIA_TYPE::bFixedSizeSamples>("+FixedSizeSamples:HRESULT"),
    accessors<&AM_MEDIA_TYPE::bTemporalCompression>("+TemporalCompression:HRESULT"),
    accessors<&AM_MEDIA_TYPE::lSampleSize>("+SampleSize:int"),
    accessors<&AM_MEDIA_TYPE::cbFormat>("-cbFormat:int"),
    accessors<&MediaType::format, &MediaType::setFormat>("+pbFormat:BYTE"),
    accessors<&MediaType::unknown>("-IUnknown:IUnknown"),
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "AM_MEDIA_TYPE",
    .XtraClassId = guid("{EBA57889-164D-4777-A0AB-714A3DD62888}"),
    .RegisterClassId = guid("{7073F340-6574-42F9-9308-DDCD9970C365}"),
    .protocol = ForwardingStyle,
    .commonBlock = commonBlock,
});

} // namespace casement
