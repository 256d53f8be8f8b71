// LOGPALETTE: a logical palette of any length. A new object holds none, until NumEntries is set.
#include "framework/OwnedBlock.h"
#include "framework/Xtra.h"

namespace casement {
namespace {

class Palette : public OwnedBlock {
public:
    void setData(const void* source) {
        if (source == block()) // its count may have been raised through Pointer, so it is not measured again
            return;
        const std::size_t bytes = source ? sizeFor(static_cast<const LOGPALETTE*>(source)->palNumEntries) : 0;
        replace(bytes, source, bytes);
    }

    WORD version() const { return block() ? block()->palVersion : 0; }
    WORD numEntries() const { return block() ? block()->palNumEntries : 0; }

    bool setVersion(WORD version) {
        if (block())
            block()->palVersion = version;
        return block() != nullptr;
    }

    // Starts afresh: the version and every entry are 0.
    void setNumEntries(WORD count) {
        replace(sizeFor(count));
        block()->palNumEntries = count;
    }

    std::optional<LingoColor> color(std::size_t index) const {
        const PALETTEENTRY* entry = entryAt(index);
        if (!entry)
            return {};
        return LingoColor{entry->peRed, entry->peGreen, entry->peBlue, entry->peFlags};
    }

    // What is no colour counts as black.
    bool setColor(std::size_t index, ValueView value) {
        const LingoColor color = value.color().value_or(LingoColor{});
        PALETTEENTRY* entry = entryAt(index);
        if (entry)
            *entry = {color.red, color.green, color.blue, 0};
        return entry != nullptr;
    }

private:
    static constexpr std::size_t sizeFor(WORD count) {
        return offsetof(LOGPALETTE, palPalEntry) + count * sizeof(PALETTEENTRY);
    }

    LOGPALETTE* block() const { return as<LOGPALETTE>(); }

    // Null outside what was allocated, whatever palNumEntries has come to say.
    PALETTEENTRY* entryAt(std::size_t index) const {
        const std::size_t count = block() ? (size() - sizeFor(0)) / sizeof(PALETTEENTRY) : 0;
        return index < count ? as<PALETTEENTRY>() + 1 + index : nullptr; // the header is as long as an entry
    }
};

constexpr Member<Palette> members[] = {
    listed("Interface():string"),
    listed("GetPointer():int"),
    listed("GetDirectorcode():string"),
    listed("SetDirectorcode(code:string):HRESULT"),
    listed("GetVersion():WORD"),
    listed("SetVersion(val:WORD):HRESULT"),
    listed("GetNumEntries():WORD"),
    listed("SetNumEntries(val:WORD):HRESULT"),
    listed("GetColor(index:int):RGB"),
    listed("SetColor(index:int,rgb:RGB):HRESULT"),

    listed("+Directorcode:string"),
    listed("-Pointer:int"),
    accessors<&Palette::pointerCell>("-PPointer:int"),
    accessors<&Palette::version, &Palette::setVersion>("+Version:WORD"),
    accessors<&Palette::numEntries, &Palette::setNumEntries>("+NumEntries:WORD"),
    accessors<&Palette::color, &Palette::setColor>("+Color[index:int]:COLOR"), // counted from 0
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "LOGPALETTE",
    .XtraClassId = guid("{BEB35FEF-B2B2-407D-BAF8-9FE74A3C04EB}"),
    .RegisterClassId = guid("{19CD4B6B-8E6C-482F-B300-CADFD4B3310A}"),
    .protocol = ForwardingStyle,
});

} // namespace casement
