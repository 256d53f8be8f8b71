// STGMEDIUM: the medium of a data transfer, released when the object goes. Windows releases it as the kind
// that Tymed names at that time, so the script has to keep the two in agreement.
#include "com/Records.h"
#include "framework/Xtra.h"

#include <urlmon.h>

namespace casement {
namespace {

// Here the record itself is the owner: only Windows knows what each kind of medium holds.
struct Medium : STGMEDIUM {
    Medium() : STGMEDIUM{} {}
    ~Medium() { setData(nullptr); }
    Medium(const Medium&) = delete;
    Medium& operator=(const Medium&) = delete;

    void setData(const void* source) {
        // A copy of ourselves could name the very file or bitmap that releasing the original destroys.
        if (source == this)
            return;
        STGMEDIUM copy{};
        if (source && FAILED(CopyStgMedium(static_cast<const STGMEDIUM*>(source), &copy)))
            copy = {}; // what a failed copy holds is still the source's
        if (holdsScriptsInteger() && tymed & (TYMED_FILE | TYMED_ISTREAM | TYMED_ISTORAGE))
            hGlobal = nullptr;
        scriptsInteger = nullptr;
        STGMEDIUM old = std::exchange<STGMEDIUM>(*this, copy);
        ReleaseStgMedium(&old);
    }

    // What a script stored as a handle is never followed as a pointer, whatever Tymed comes to say.
    bool holdsScriptsInteger() const { return hGlobal == scriptsInteger; }

    HANDLE scriptsInteger = nullptr;
};

// While Tymed lacks their kind, the accessors of the medium answer void and change nothing.

template <TYMED Kind>
std::optional<HANDLE> handle(const STGMEDIUM& medium) {
    return medium.tymed & Kind ? std::optional(medium.hGlobal) : std::nullopt;
}

// The handle that it replaces is not released, and so is the script's again.
template <TYMED Kind>
std::optional<bool> setHandle(Medium& medium, std::int32_t handle) {
    if (!(medium.tymed & Kind))
        return {};
    medium.hGlobal = medium.scriptsInteger = pointerFrom<HANDLE>(handle);
    return true;
}

template <class Interface>
void replace(Interface*& held, IUnknown* object) {
    const Ref<Interface> old(std::exchange(held, interfaceOf<Interface>(object).release()));
}

template <TYMED Kind, auto Place, const GUID& ClassId>
struct InterfaceMedium {
    static Value get(const Medium& medium, CScript& script) {
        if (!(medium.tymed & Kind))
            return Value(script);
        return HandOverObject(script, ClassId, medium.holdsScriptsInteger() ? nullptr : medium.*Place);
    }
    static std::optional<bool> set(Medium& medium, IUnknown* object) {
        if (!(medium.tymed & Kind))
            return {};
        if (medium.holdsScriptsInteger())
            medium.hGlobal = nullptr;
        medium.scriptsInteger = nullptr;
        replace(medium.*Place, object);
        return true;
    }
};

using Stream = InterfaceMedium<TYMED_ISTREAM, &STGMEDIUM::pstm, StreamClass>;
using Storage = InterfaceMedium<TYMED_ISTORAGE, &STGMEDIUM::pstg, StorageClass>;

Value releaser(const STGMEDIUM& medium, CScript& script) {
    return HandOverObject(script, UnknownClass, medium.pUnkForRelease);
}

void setReleaser(STGMEDIUM& medium, IUnknown* object) {
    replace(medium.pUnkForRelease, object);
}

constexpr Member<Medium> members[] = {
    listed("GetTymed():int"),
    method<&handle<TYMED_GDI>>("GetHBitmap():HANDLE"),
    method<&handle<TYMED_MFPICT>>("GetHMetaFilePict():HANDLE"),
    method<&handle<TYMED_ENHMF>>("GetHEnhMetaFile():HANDLE"),
    method<&handle<TYMED_HGLOBAL>>("GetHGlobal():HANDLE"),
    method<&Stream::get>("GetIStream():IStream"),
    method<&Storage::get>("GetIStorage():IStorage"),
    listed("GetIUnknown():IUnknown"),
    listed("SetTymed(val:int):HRESULT"),
    method<&setHandle<TYMED_GDI>>("SetHBitmap(val:HANDLE):HRESULT"),
    method<&setHandle<TYMED_MFPICT>>("SetHMetaFilePict(val:HANDLE):HRESULT"),
    method<&setHandle<TYMED_ENHMF>>("SetHEnhMetaFile(val:HANDLE):HRESULT"),
    method<&setHandle<TYMED_HGLOBAL>>("SetHGlobal(val:HANDLE):HRESULT"),
    method<&Stream::set>("SetIStream(val:IStream):HRESULT"),
    method<&Storage::set>("SetIStorage(val:IStorage):HRESULT"),
    listed("SetIUnknown(val:IUnknown):HRESULT"),

    accessors<&STGMEDIUM::tymed>("+tymed:int"),
    forwarded<&handle<TYMED_GDI>, &setHandle<TYMED_GDI>>("+hBitmap:int"),
    forwarded<&handle<TYMED_MFPICT>, &setHandle<TYMED_MFPICT>>("+hMetaFilePict:int"),
    forwarded<&handle<TYMED_ENHMF>, &setHandle<TYMED_ENHMF>>("+hEnhMetaFile:int"),
    listed("+hGloba:int"), // answered only as HGlobal
    forwarded<&handle<TYMED_HGLOBAL>, &setHandle<TYMED_HGLOBAL>>("HGlobal"),
    forwarded<&Stream::get, &Stream::set>("IStream"),
    forwarded<&Storage::get, &Storage::set>("IStorage"),
    accessors<&releaser, &setReleaser>("IUnknown"),
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "STGMEDIUM",
    .XtraClassId = guid("{693DE696-791A-4B4F-9EAE-DF0048FA3D8D}"),
    .RegisterClassId = guid("{FF759C67-B489-440A-B8D9-2A6B7340E616}"),
    .protocol = StyleA - IidProperties,
    .commonBlock = common::OleRecords,
});

} // namespace casement
