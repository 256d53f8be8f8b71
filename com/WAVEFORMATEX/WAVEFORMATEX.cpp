// WAVEFORMATEX: an audio format, followed by the extra bytes that its Size announces. Pointer changes
// whenever Size is set.
#include "com/WaveFormats.h"
#include "framework/OwnedBlock.h"

namespace casement {
namespace {

class WaveFormat : public OwnedBlock {
public:
    WaveFormat() { replace(sizeof(WAVEFORMATEX)); }

    WAVEFORMATEX& record() { return *as<WAVEFORMATEX>(); }

    void setData(const void* source) {
        static constexpr WAVEFORMATEX Empty{};
        const auto& format = source ? *static_cast<const WAVEFORMATEX*>(source) : Empty;
        rebuild(format, format.cbSize);
    }

    void setSize(WORD extraBytes) { rebuild(record(), extraBytes); }

private:
    // Extra bytes that the source lacks are zero.
    void rebuild(const WAVEFORMATEX& source, WORD extraBytes) {
        std::size_t kept = sizeof source + std::min(source.cbSize, extraBytes);
        if (&source == &record()) // whose cbSize others can write through Pointer
            kept = std::min(kept, size());
        replace(sizeof source + extraBytes, &source, kept);
        record().cbSize = extraBytes;
    }
};

constexpr Member<WaveFormat> methods[] = {
    listed("SetBitsPerSample(val:int):HRESULT"),
    listed("GetBitsPerSample():int"),
    listed("SetSize(val:int):HRESULT"),
    listed("GetSize():int"),
};

constexpr Member<WaveFormat> properties[] = {
    accessors<&WAVEFORMATEX::wBitsPerSample>("+BitsPerSample:int"),
    accessors<&WAVEFORMATEX::cbSize, &WaveFormat::setSize>("+Size:int"),
};

} // namespace

constinit Declaration xtra =
    declare<waveMethods<WaveFormat>, methods, waveProperties<WaveFormat, WAVEFORMATEX>, properties>({
        .name = "WAVEFORMATEX",
        .XtraClassId = guid("{BF914483-24FB-4952-A987-0B742E9DB1F8}"),
        .RegisterClassId = guid("{CACD3205-A206-410D-A15D-F59AB0D40D28}"),
        .protocol = ForwardingStyle,
    });

} // namespace casement
