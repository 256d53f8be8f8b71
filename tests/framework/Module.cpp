// The exports, the interface objects and their reference counts, as the host meets them.
#include "tests/support/XtraTest.h"

#include <ole2.h>

#include <cstring>

namespace casement::tests {
namespace {

// The class whose instances offer IMoaRegister; the module lists it first and takes a null class
// id to mean it.
constexpr GUID RegisterClass = guid("{C6716F17-5025-4CD4-BA33-656C15B958D5}");

class ModuleProtocol : public XtraTest {
protected:
    Module& module = host.module("FILETIME");
};

TEST_F(ModuleProtocol, ListsItsClassesAndTheirInterfaces) {
    // The order counts, as the entries are compared as raw bytes. The class factory rows carry
    // version 1, unlike the others.
    const ClassInfoEntry expected[] = {
        {RegisterClass, 0x0B0000C0, IID_IClassFactory, 1},
        {RegisterClass, 0x0B0000C0, IMoaRegister::Id, 0x0B0000C0},
        {FileTimeClass, 0x0B0000C0, IID_IClassFactory, 1},
        {FileTimeClass, 0x0B0000C0, IMoaMmXScript::Id, 0x0B0000C0},
        {FileTimeClass, 0x0B0000C0, IMoaMmXValue::Id, 0x0B0000C0},
    };
    const auto entries = module.classInfo();
    // Must stop the test on a mismatch, because memcmp reads as many bytes as `expected` has.
    ASSERT_EQ(entries.size(), std::size(expected));
    EXPECT_EQ(std::memcmp(entries.data(), expected, sizeof expected), 0);

    ClassInfoEntry before{};
    // Starts out non-null, so that the null below proves that the failing export cleared it.
    ClassInfoEntry* list = &before;
    host.ledger.failAllocation(0);
    EXPECT_EQ(module.exported<DllGetClassInfoFunction>("DllGetClassInfo")(&host.allocator, &list),
              ErrNoMemory);
    EXPECT_EQ(list, nullptr);
}

TEST_F(ModuleProtocol, KnowsOnlyItsOwnClassesAndInterfaces) {
    std::uint32_t size = 0;
    InstanceInitFunction* init = nullptr;
    InstanceFreeFunction* free = nullptr;
    auto* getClassForm = module.exported<DllGetClassFormFunction>("DllGetClassForm");
    // Another plug-in's class is unknown here, and the refusal must leave the size at 0.
    EXPECT_EQ(getClassForm(&SystemTimeClass, &size, &init, &free), ErrNoClass);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(getClassForm(nullptr, &size, &init, &free), Ok);
    EXPECT_EQ(size, 3 * sizeof(void*)) << "the registration class, which is a bare header";

    // Holds a recognisable address, which none of the four refusals below may overwrite.
    void* out = &size;
    auto* getInterface = module.exported<DllGetInterfaceFunction>("DllGetInterface");
    EXPECT_EQ(getInterface(nullptr, &FileTimeClass, &IMoaRegister::Id, &out), ErrNoInterface);
    EXPECT_EQ(getInterface(nullptr, &FileTimeClass, &IMoaNotificationClient::Id, &out), ErrNoInterface);
    EXPECT_EQ(getInterface(nullptr, &SystemTimeClass, &IMoaMmXValue::Id, &out), ErrNoInterface);
    auto* getClassObject = module.exported<decltype(DllGetClassObject)>("DllGetClassObject");
    // Even the module's own class is refused by this export.
    EXPECT_EQ(static_cast<Status>(getClassObject(FileTimeClass, IID_IClassFactory, &out)), ErrNoClass);
    EXPECT_EQ(out, &size);
}

TEST_F(ModuleProtocol, PassesOnTheRegistrysRefusal) {
    struct : Counted<IMoaRegistryCache> {
        Status __stdcall AddEntry(void*, const GUID&, const GUID&, IMoaRegistryEntry**) override {
            // An arbitrary status, so that getting it back shows that Register hands on what
            // AddEntry answered.
            return Status{42};
        }
    } refusing;
    EXPECT_EQ(query<IMoaRegister>(*module.newInstance(RegisterClass))->Register(&refusing, nullptr),
              Status{42});
}

TEST_F(ModuleProtocol, InterfaceObjectsKeepTheInstanceAliveAndTheModuleBusy) {
    const auto instance = module.newInstance(FileTimeClass);
    // An instance alone does not make the module busy; only a live interface object does.
    EXPECT_FALSE(module.isBusy());

    // Released into a raw pointer so that the test can count by hand; both Release calls below are
    // needed to balance it.
    IMoaMmXScript* script = query<IMoaMmXScript>(*instance).release();
    // One reference is the test's own and two come with the interface object. Each further AddRef
    // on the interface adds one to the instance, hence 4 below, and the last Release takes all of
    // them back, leaving 1.
    EXPECT_EQ(referencesTo(*instance), 3u);
    EXPECT_EQ(script->AddRef(), 2u);
    EXPECT_EQ(referencesTo(*instance), 4u);
    // The second interface is dropped at the end of this statement, so it does not disturb the
    // counts that follow.
    EXPECT_NE(query<IMoaMmXValue>(*script), nullptr);
    EXPECT_EQ(script->Release(), 1u);
    EXPECT_TRUE(module.isBusy());

    EXPECT_EQ(script->Release(), 0u);
    EXPECT_EQ(referencesTo(*instance), 1u);
    EXPECT_FALSE(module.isBusy());
}

TEST_F(ModuleProtocol, ASecondValueInterfaceSharesTheData) {
    const Value first = host.create("FILETIME");
    first.set("LowPart", 7);
    // The second interface lives only for this line; the next one checks that the data outlasts
    // it.
    EXPECT_EQ(Value::holding(query<IMoaMmXValue>(first.object()))["LowPart"], 7);
    EXPECT_EQ(first["LowPart"], 7);
}

TEST_F(ModuleProtocol, NewIsTheOnlyHandler) {
    HandlerCall call{.method = LingoSymbol{1}, .result = {}};
    // The call succeeds without filling the result, which stays void as it started.
    EXPECT_EQ(query<IMoaMmXScript>(*module.newInstance(FileTimeClass))->CallHandler(&call), Ok);
    EXPECT_TRUE(call.result.isVoid());
}

TEST_F(ModuleProtocol, AFactoryWithoutMemoryChangesNothing) {
    const auto instance = module.newInstance(FileTimeClass);
    // Any non-null pointer will do: running out of memory must clear it, whereas an unknown class
    // or interface leaves it alone.
    void* out = this;
    host.ledger.failAllocation(0);
    EXPECT_EQ(module.exported<DllGetInterfaceFunction>("DllGetInterface")(
                  reinterpret_cast<InstanceHeader*>(instance.get()), &FileTimeClass, &IMoaMmXValue::Id, &out),
              ErrNoMemory);
    EXPECT_EQ(out, nullptr);
    // Only the test's own reference may remain, so the failed attempt has to give back whatever it
    // took.
    EXPECT_EQ(referencesTo(*instance), 1u);
    EXPECT_FALSE(module.isBusy());
}

} // namespace
} // namespace casement::tests
