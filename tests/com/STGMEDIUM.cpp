#include "tests/com/ComTest.h"

namespace casement::tests {
namespace {

bool isAllocated(HGLOBAL memory) {
    return GlobalFlags(memory) != GMEM_INVALID_HANDLE;
}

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
    HANDLE& held = medium.record<STGMEDIUM>().hGlobal;
    for (const auto& [name, kind] : kinds) {
        SCOPED_TRACE(name);
        medium.set("Tymed", ~kind);
        EXPECT_EQ(medium.call("Set" + name, 7), Void);
        EXPECT_EQ(addressOf(held), 0);
        EXPECT_THAT((std::array{medium[name], medium.call("Get" + name)}), testing::Each(Void));

        medium.set("Tymed", kind);
        EXPECT_EQ(medium.call("Set" + name, 7), 1);
        if (name.starts_with('H')) {
            EXPECT_THAT((std::array{addressOf(held), medium[name], medium.call("Get" + name)}),
                        testing::Each(7));
        }
        medium.set(name, 0);
        ASSERT_EQ(addressOf(held), 0);
    }
}

TEST_F(Medium, FreesAGlobalHandleWhenItGoesButNotOneThatWasReplaced) {
    const HGLOBAL first = GlobalAlloc(GMEM_MOVEABLE, 8);
    const HGLOBAL second = GlobalAlloc(GMEM_MOVEABLE, 8);
    medium.set("Tymed", TYMED_HGLOBAL);
    medium.set("HGlobal", addressOf(first));
    medium.set("HGlobal", addressOf(second));
    EXPECT_TRUE(isAllocated(second));
    medium = Void;
    EXPECT_FALSE(isAllocated(second));
    EXPECT_TRUE(isAllocated(first));
    GlobalFree(first);
}

TEST_F(Medium, NeverFollowsAHandleAsAPointer) {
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
    EXPECT_EQ(referencesTo(*stream), 1u);
}

TEST_F(Medium, SurvivesBeingItsOwnSource) {
    const HBITMAP bitmap = CreateBitmap(1, 1, 1, 1, nullptr);
    medium.set("Tymed", TYMED_GDI);
    medium.set("HBitmap", addressOf(bitmap));
    medium.setData(&medium.record<STGMEDIUM>());
    EXPECT_EQ(GetObjectType(medium["HBitmap"].address<HBITMAP>()), DWORD{OBJ_BITMAP});
    medium.setData(nullptr);
    EXPECT_EQ(GetObjectType(bitmap), 0u);
}

} // namespace
} // namespace casement::tests
