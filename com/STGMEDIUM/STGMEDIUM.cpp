// STGMEDIUM: the medium of a data transfer, released when the object goes. What a script stores in it Windows
// releases as the kind that Tymed names at that time, so the script has to keep the two in agreement.
#include "com/Records.h"
#include "framework/Xtra.h"

#include <urlmon.h>

namespace casement {
namespace {

// Whose the handle or pointer in the medium field is, for as long as the field holds it. ReleaseStgMedium
// goes by Tymed and the release object alone, which serves what Windows or a script put there, but not a
// copy.
struct Claim {
    enum Whose { Script, Copy, Source };
    Whose whose;
    DWORD kind; // as which a copy made or shares it
    HANDLE medium;
};

// CopyStgMedium duplicates global memory, and a file's name when no release object comes with it; it takes a
// reference to a stream or a storage, and may only share a bitmap or a metafile. What it made or took is ours
// even when a release object is set, and what it shares is still the source's even when none is.
Claim claimOfCopy(const STGMEDIUM& source, const STGMEDIUM& copy) {
    const bool referenced = copy.tymed == TYMED_ISTREAM || copy.tymed == TYMED_ISTORAGE;
    const bool made = referenced || copy.hGlobal != source.hGlobal;
    return {made ? Claim::Copy : Claim::Source, copy.tymed, copy.hGlobal};
}

// What a copy made, released as the kind that it was made as.
void freeCopied(const Claim& copied) {
    if (!copied.medium)
        return;
    STGMEDIUM own{copied.kind, {.hGlobal = static_cast<HGLOBAL>(copied.medium)}, nullptr};
    // Releasing a file's name deletes the file, which is still the source's. The name is ours to empty first.
    if (copied.kind == TYMED_FILE)
        *own.lpszFileName = L'\0';
    ReleaseStgMedium(&own);
}

struct Medium : STGMEDIUM {
    Medium() : STGMEDIUM{} {}
    ~Medium() { letGo(); }
    Medium(const Medium&) = delete;
    Medium& operator=(const Medium&) = delete;

    void setData(const void* source) {
        // A copy of ourselves could name the very file or bitmap that releasing the original destroys.
        if (source == this)
            return;
        STGMEDIUM copy{};
        std::optional<Claim> copied;
        if (const auto* given = static_cast<const STGMEDIUM*>(source)) {
            if (SUCCEEDED(CopyStgMedium(given, &copy)))
                copied = claimOfCopy(*given, copy);
            else
                copy = {}; // what a failed copy holds is still the source's
        }
        letGo();
        static_cast<STGMEDIUM&>(*this) = copy;
        claim = copied;
    }

    // A script's integer is never followed as a pointer, nor a copy's medium as another kind than its own.
    bool holdsOtherThan(DWORD kind) const {
        return claimed() && (claim->whose == Claim::Script || claim->kind != kind);
    }

    // Before the field takes an interface of this kind: empties it of what it holds as another, freeing what
    // a copy made, so that only a reference of ours to such an interface is left there.
    void disown(DWORD kind) {
        if (holdsOtherThan(kind)) {
            if (claim->whose == Claim::Copy)
                freeCopied(*claim);
            hGlobal = nullptr;
        }
        claim.reset();
    }

    // The handle that it replaces is not released, and so is the script's again.
    void storeScripts(HANDLE handle) {
        hGlobal = handle;
        claim = Claim{Claim::Script, TYMED_NULL, handle};
    }

private:
    bool claimed() const { return claim && hGlobal == claim->medium; }

    void letGo() {
        STGMEDIUM held = *this;
        if (claimed()) {
            if (claim->whose == Claim::Copy)
                freeCopied(*claim);
            if (claim->whose != Claim::Script || tymed & (TYMED_FILE | TYMED_ISTREAM | TYMED_ISTORAGE))
                held.hGlobal = nullptr;
        }
        ReleaseStgMedium(&held); // and the release object, which holds a reference of ours
    }

    std::optional<Claim> claim;
};

// While Tymed lacks their kind, the accessors of the medium answer void and change nothing.

template <TYMED Kind>
std::optional<HANDLE> handle(const STGMEDIUM& medium) {
    return medium.tymed & Kind ? std::optional(medium.hGlobal) : std::nullopt;
}

template <TYMED Kind>
std::optional<bool> setHandle(Medium& medium, std::int32_t handle) {
    if (!(medium.tymed & Kind))
        return {};
    medium.storeScripts(pointerFrom<HANDLE>(handle));
    return true;
}

template <class Interface>
void replace(Interface*& held, IUnknown* object) {
    const Ref<Interface> old(std::exchange(held, interfaceOf<Interface>(object).release()));
}

template <TYMED Kind, auto Place, const GUID& ClassId>
struct InterfaceMedium {
    static OwnedValue get(const Medium& medium, CScript& script) {
        if (!(medium.tymed & Kind))
            return OwnedValue(script);
        return HandOverObject(script, ClassId, medium.holdsOtherThan(Kind) ? nullptr : medium.*Place);
    }
    static std::optional<bool> set(Medium& medium, IUnknown* object) {
        if (!(medium.tymed & Kind))
            return {};
        medium.disown(Kind);
        replace(medium.*Place, object);
        return true;
    }
};

using Stream = InterfaceMedium<TYMED_ISTREAM, &STGMEDIUM::pstm, StreamClass>;
using Storage = InterfaceMedium<TYMED_ISTORAGE, &STGMEDIUM::pstg, StorageClass>;

OwnedValue releaser(const STGMEDIUM& medium, CScript& script) {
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
    .protocol = ForwardingStyle - IidProperties,
    .commonBlock = common::OleRecords,
});

} // namespace casement
