/*
 * Checks who owns what a STGMEDIUM object holds: which accessors work under which Tymed, when a
 * handle is freed or an interface released, and what SetData leaves when it copies, fails or is
 * given its own record. Several tests fill the fixture's medium, assign Void to it, which destroys
 * the object, and then look at what remains. They see that through reference counts, through
 * Windows functions that tell a live handle from a freed one, and through a spy on COM's task
 * memory.
 */
#include "tests/com/ComTest.h"
#include "tests/support/Scratch.h"

namespace casement::tests {
namespace {

// A movable handle that was freed is reported as invalid, so this may be asked after the medium
// has let go of it.
bool isAllocated(HGLOBAL memory) {
    return GlobalFlags(memory) != GMEM_INVALID_HANDLE;
}

// Takes the place of CopyStgMedium. It fails only after it has filled in the copy, which then
// names the source's stream without holding a reference to it.
HRESULT WINAPI failHalfway(const STGMEDIUM* source, STGMEDIUM* copy) {
    *copy = *source;
    return E_OUTOFMEMORY;
}

class Medium : public XtraTest {
protected:
    Value medium = host.create("STGMEDIUM");
};

TEST_F(Medium, AnAccessorWorksOnlyUnderItsKind) {
    const std::pair<std::string, TYMED> kinds[] = {
        {"HGlobal", TYMED_HGLOBAL},    {"HBitmap", TYMED_GDI},     {"HMetaFilePict", TYMED_MFPICT},
        {"HEnhMetaFile", TYMED_ENHMF}, {"IStream", TYMED_ISTREAM}, {"IStorage", TYMED_ISTORAGE},
    };
    // The handles and pointers of a medium share one union, so hGlobal shows whatever an accessor
    // stored.
    HANDLE& held = medium.record<STGMEDIUM>().hGlobal;
    for (const auto& [name, kind] : kinds) {
        SCOPED_TRACE(name);
        // Sets every bit except the right one, so an accessor that let any other kind pass would
        // be caught.
        medium.set("Tymed", ~kind);
        EXPECT_EQ(medium.call("Set" + name, 7), Void);
        EXPECT_EQ(addressOf(held), 0);
        EXPECT_THAT((std::array{medium[name], medium.call("Get" + name)}), testing::Each(Void));

        medium.set("Tymed", kind);
        EXPECT_EQ(medium.call("Set" + name, 7), 1);
        // For the two interfaces 7 is no object: their setters answer 1, but there is no 7 to read
        // back.
        if (name.starts_with('H')) {
            EXPECT_THAT((std::array{addressOf(held), medium[name], medium.call("Get" + name)}),
                        testing::Each(7));
        }
        // 7 is no real handle, and must be gone before the object is, or it would be freed as one.
        medium.set(name, 0);
        ASSERT_EQ(addressOf(held), 0);
    }
}

TEST_F(Medium, FreesAGlobalHandleWhenItGoesButNotOneThatWasReplaced) {
    const Unique<&::GlobalFree> first(GlobalAlloc(GMEM_MOVEABLE, 8));
    // Nothing here frees second, because the medium takes it over. first is replaced and so stays
    // the test's.
    const HGLOBAL second = GlobalAlloc(GMEM_MOVEABLE, 8);
    medium.set("Tymed", TYMED_HGLOBAL);
    medium.set("HGlobal", addressOf(first.get()));
    medium.set("HGlobal", addressOf(second));
    EXPECT_TRUE(isAllocated(second));
    medium = Void;
    EXPECT_FALSE(isAllocated(second));
    EXPECT_TRUE(isAllocated(first.get()));
}

TEST_F(Medium, NeverFollowsAHandleAsAPointer) {
    // 0x1234 is stored while Tymed says it is a global handle, and only then does the kind change.
    // Using it as an interface or a file name would fault, be it in the accessor or when the
    // object goes at the end of its statement.
    const auto holdingAHandleAs = [this](TYMED kind) {
        Value made = host.create("STGMEDIUM");
        made.set("Tymed", TYMED_HGLOBAL);
        made.set("HGlobal", 0x1234);
        made.set("Tymed", kind);
        return made;
    };
    EXPECT_EQ(holdingAHandleAs(TYMED_ISTREAM)["IStream"]["Pointer"], 0);
    EXPECT_EQ(holdingAHandleAs(TYMED_ISTORAGE).call("SetIStorage"), 1);
    EXPECT_EQ(holdingAHandleAs(TYMED_FILE).record<STGMEDIUM>().hGlobal, reinterpret_cast<HANDLE>(0x1234));
}

TEST_F(Medium, HoldsOneReferenceToAnInterface) {
    const Ref<IStream> stream = newStream();
    const Ref<IStorage> storage = newStorage();
    const std::tuple<std::string, TYMED, IUnknown*> cases[] = {
        {"IStream", TYMED_ISTREAM, stream.get()},
        {"IStorage", TYMED_ISTORAGE, storage.get()},
        {"IUnknown", TYMED_NULL, stream.get()},
    };
    for (const auto& [name, kind, object] : cases) {
        SCOPED_TRACE(name);
        medium = host.create("STGMEDIUM");
        medium.set("Tymed", kind);
        EXPECT_EQ(medium[name]["Pointer"], 0);
        medium.set(name, companion(name, object));
        // Giving back what was just read must neither add nor lose a reference: the 2 below are
        // the test's and the medium's.
        medium.set(name, medium[name]);
        EXPECT_EQ(medium[name].typeName(), symbolOf(name));
        EXPECT_EQ(medium[name]["Pointer"], addressOf(object));
        EXPECT_EQ(referencesTo(*object), 2u);

        EXPECT_EQ(medium.call("Set" + name), 1);
        EXPECT_EQ(referencesTo(*object), 1u);

        medium.set(name, companion(name, object));
        medium = Void;
        EXPECT_EQ(referencesTo(*object), 1u);
    }
}

TEST_F(Medium, KeepsTheOnlyReferenceWhenGivenItsOwnInterfaceAgain) {
    Sink sink;
    medium.set("IUnknown", companion("IUnknown", &sink));
    medium.set("IUnknown", objectAt(&sink)); // which, unlike a companion of ours, holds no reference
    EXPECT_EQ(sink.references, 1u);
    medium = Void;
    EXPECT_EQ(sink.references, 0u);
}

TEST_F(Medium, AnObjectWithoutTheInterfaceClearsIt) {
    const Ref<IStream> stream = newStream();
    medium.set("Tymed", TYMED_ISTREAM);
    medium.set("IStream", companion("IStream", stream.get()));
    // A storage can't give an IStream. The setter still answers 1, but drops the stream that the
    // medium held.
    EXPECT_EQ(medium.call("SetIStream", companion("IStorage", newStorage().get())), 1);
    EXPECT_EQ(medium["IStream"]["Pointer"], 0);
    EXPECT_EQ(referencesTo(*stream), 1u);
}

TEST_F(Medium, SetDataReleasesTheOldMediumAndHoldsNoneAfterAFailedCopy) {
    const Ref<IStream> stream = newStream();
    const STGMEDIUM source{TYMED_ISTREAM, {.pstm = stream.get()}, nullptr};
    medium.setData(&source);
    medium.setData(&source);
    EXPECT_EQ(referencesTo(*stream), 2u);

    const ImportSwap failing(host.module("STGMEDIUM").handle(), "CopyStgMedium", failHalfway);
    medium.setData(&source);
    EXPECT_EQ(bytesOf(medium.record<STGMEDIUM>()), bytesOf(STGMEDIUM{}));
    // The old stream was released once. Releasing the half-made copy too would take away the
    // test's own reference.
    EXPECT_EQ(referencesTo(*stream), 1u);
}

// Sees which blocks of COM's task memory are freed while it lives.
class FreeWatch final : public IMallocSpy {
public:
    FreeWatch() { EXPECT_EQ(CoRegisterMallocSpy(this), S_OK); }
    // COM does not let a spy go while blocks allocated under it are still in use, so S_OK also
    // says that none of them leaked.
    ~FreeWatch() { EXPECT_EQ(CoRevokeMallocSpy(), S_OK); }

    bool wasFreed(const void* block) const { return std::ranges::find(freed, block) != freed.end(); }

    HRESULT WINAPI QueryInterface(REFIID id, void** out) override {
        *out = id == IID_IUnknown || id == IID_IMallocSpy ? this : nullptr;
        return *out ? S_OK : E_NOINTERFACE;
    }
    // The spy lives on the test's stack and is not counted, so these are fixed answers that never
    // reach 0.
    ULONG WINAPI AddRef() override { return 2; }
    ULONG WINAPI Release() override { return 1; }
    void* WINAPI PreFree(void* block, BOOL) override {
        // The list grows on the C++ heap and not in task memory, so noting a block doesn't call
        // the spy again.
        freed.push_back(block);
        return block;
    }
    SIZE_T WINAPI PreAlloc(SIZE_T size) override { return size; }
    void* WINAPI PostAlloc(void* block) override { return block; }
    void WINAPI PostFree(BOOL) override {}
    SIZE_T WINAPI PreRealloc(void* block, SIZE_T size, void** out, BOOL) override {
        *out = block;
        return size;
    }
    void* WINAPI PostRealloc(void* block, BOOL) override { return block; }
    void* WINAPI PreGetSize(void* block, BOOL) override { return block; }
    SIZE_T WINAPI PostGetSize(SIZE_T size, BOOL) override { return size; }
    void* WINAPI PreDidAlloc(void* block, BOOL) override { return block; }
    int WINAPI PostDidAlloc(void*, BOOL, int answer) override { return answer; }
    void WINAPI PreHeapMinimize() override {}
    void WINAPI PostHeapMinimize() override {}

private:
    std::vector<void*> freed;
};

// A copy may make a medium of its own or share the source's, with or without a release object. Either way the
// object frees what the copy made, once, and leaves the source all that it holds.
TEST_F(Medium, FreesWhatItsCopyMadeAndNothingOfTheSources) {
    const Scratch scratch;
    const std::wstring path = (scratch / L"given.txt").wstring();
    const FreeWatch watch;

    const auto make = [&](TYMED kind) -> HANDLE {
        switch (kind) {
        case TYMED_HGLOBAL:
            return GlobalAlloc(GMEM_MOVEABLE, 16);
        case TYMED_FILE:
            std::ofstream(std::filesystem::path(path)).put('x');
            // The file is already written and closed, since its stream was a temporary. wcscpy
            // answers with its destination, which is the new block of task memory.
            return wcscpy(static_cast<wchar_t*>(CoTaskMemAlloc((path.size() + 1) * sizeof(wchar_t))),
                          path.c_str());
        case TYMED_GDI:
            return CreateBitmap(1, 1, 1, 1, nullptr);
        case TYMED_MFPICT: {
            // There are two things to free here: the global block, and the metafile whose handle
            // lies in it.
            const HGLOBAL picture = GlobalAlloc(GMEM_MOVEABLE, sizeof(METAFILEPICT));
            static_cast<METAFILEPICT*>(GlobalLock(picture))->hMF = CloseMetaFile(CreateMetaFileW(nullptr));
            GlobalUnlock(picture);
            return picture;
        }
        default:
            return CloseEnhMetaFile(CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr));
        }
    };
    const auto isHeld = [&](TYMED kind, HANDLE medium) {
        switch (kind) {
        case TYMED_HGLOBAL:
            return GlobalSize(medium) != 0;
        case TYMED_FILE:
            // ReleaseStgMedium can delete the file as well as free its name, so both are checked.
            // The name comes first, because once freed it can't be read to find the file.
            return !watch.wasFreed(medium) &&
                   GetFileAttributesW(static_cast<wchar_t*>(medium)) != INVALID_FILE_ATTRIBUTES;
        case TYMED_MFPICT: {
            const auto* picture = static_cast<const METAFILEPICT*>(GlobalLock(medium));
            const bool held = picture && GetObjectType(picture->hMF) == OBJ_METAFILE;
            GlobalUnlock(medium);
            return held;
        }
        default:
            return GetObjectType(medium) != 0;
        }
    };

    Sink releaser;
    releaser.references = 1; // the source's
    for (IUnknown* const release : {static_cast<IUnknown*>(nullptr), static_cast<IUnknown*>(&releaser)}) {
        for (const TYMED kind : {TYMED_HGLOBAL, TYMED_FILE, TYMED_GDI, TYMED_MFPICT, TYMED_ENHMF}) {
            SCOPED_TRACE(testing::Message()
                         << "kind " << kind << (release ? " with" : " without") << " a release object");
            STGMEDIUM source{kind, {.hGlobal = make(kind)}, release};
            medium = host.create("STGMEDIUM");
            medium.setData(&source);
            // Noted now, because the record goes with the object.
            const HANDLE copied = medium.record<STGMEDIUM>().hGlobal;
            EXPECT_EQ(medium["IUnknown"]["Pointer"], addressOf(release));
            // The copy has a reference of its own to the release object, beside the source's 1.
            EXPECT_EQ(releaser.references, release ? 2u : 1u);
            medium = Void;

            EXPECT_EQ(releaser.references, 1u);
            const bool sourceHolds = isHeld(kind, source.hGlobal);
            EXPECT_TRUE(sourceHolds);
            // A handle shared with the source is rightly still alive; only one that the copy made
            // for itself must be gone.
            if (copied != source.hGlobal) {
                EXPECT_FALSE(isHeld(kind, copied));
            }

            // What is left of the source, the test frees.
            source.pUnkForRelease = nullptr;
            // Now that the source has no release object, ReleaseStgMedium frees the handle itself
            // instead of calling Release. For a file just the name is freed, and not a second
            // time, so that the spy can be revoked.
            if (kind == TYMED_FILE && !watch.wasFreed(source.lpszFileName))
                CoTaskMemFree(source.lpszFileName);
            else if (kind != TYMED_FILE && sourceHolds)
                ReleaseStgMedium(&source);
        }
    }
}

// Whatever Tymed comes to say, what a copy made is freed as what it is, and what it shares is left alone.
TEST_F(Medium, NeverTakesACopiedMediumForAnotherKind) {
    const Unique<&::GlobalFree> memory(GlobalAlloc(GMEM_MOVEABLE, 16));
    const STGMEDIUM global{TYMED_HGLOBAL, {.hGlobal = memory.get()}, nullptr};
    medium.setData(&global);
    const HGLOBAL copied = medium.record<STGMEDIUM>().hGlobal;
    // Tymed now claims a stream, but the copied block must still be freed as global memory, and
    // never be answered as an interface.
    medium.set("Tymed", TYMED_ISTREAM);
    EXPECT_EQ(medium["IStream"]["Pointer"], 0);
    medium = Void;
    EXPECT_EQ(GlobalSize(copied), 0u);

    const Unique<&::DeleteObject, HBITMAP{}> bitmap(CreateBitmap(1, 1, 1, 1, nullptr));
    const STGMEDIUM shared{TYMED_GDI, {.hBitmap = bitmap.get()}, nullptr};
    const Ref<IStream> stream = newStream();
    medium = host.create("STGMEDIUM");
    medium.setData(&shared);
    medium.set("Tymed", TYMED_ISTREAM);
    // The stream takes the place that the bitmap had in the union. When the medium goes, it must
    // release the stream once and leave the test's bitmap alone.
    medium.set("IStream", companion("IStream", stream.get()));
    medium = Void;
    EXPECT_EQ(referencesTo(*stream), 1u);
    EXPECT_EQ(GetObjectType(bitmap.get()), DWORD{OBJ_BITMAP});
}

TEST_F(Medium, SurvivesBeingItsOwnSource) {
    const HBITMAP bitmap = CreateBitmap(1, 1, 1, 1, nullptr);
    medium.set("Tymed", TYMED_GDI);
    medium.set("HBitmap", addressOf(bitmap));
    medium.setData(&medium.record<STGMEDIUM>());
    // Asks for the medium's handle and not for bitmap, since the copy may have made one of its
    // own.
    EXPECT_EQ(GetObjectType(medium["HBitmap"].address<HBITMAP>()), DWORD{OBJ_BITMAP});
    medium.setData(nullptr);
    // The null source has emptied the medium, and by now the bitmap that it was first given must
    // be deleted.
    EXPECT_EQ(GetObjectType(bitmap), 0u);
}

} // namespace
} // namespace casement::tests
