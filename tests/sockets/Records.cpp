// sockaddr_in and WSADATA.
#include "tests/support/XtraTest.h"

#include <winsock2.h>

namespace casement::tests {
namespace {

class Address : public XtraTest {
protected:
    Value address = host.create("sockaddr_in");
    sockaddr_in& record = address.record<sockaddr_in>();
};

TEST_F(Address, FamilyIsUnsignedAndThePortIsInNetworkOrder) {
    expectFields(address, sizeof record, {{"sin_family", offsetof(sockaddr_in, sin_family), 2, false}});
    address.set("port", 0x18050);
    EXPECT_EQ(record.sin_port, 0x5080);
    EXPECT_EQ(address["sin_port"], 0x8050);
    address.set("sin_port", 80);
    EXPECT_EQ(address["port"], 80);
    EXPECT_EQ(address["SizeOf"], 16);
}

TEST_F(Address, TakesOnlyADottedAddress) {
    EXPECT_EQ(address["ip"], "0.0.0.0");
    EXPECT_EQ(address.call("SetIp", "127.0.0.1"), Void);
    EXPECT_EQ(record.sin_addr.s_addr, htonl(INADDR_LOOPBACK));
    EXPECT_EQ(address["ip"], "127.0.0.1");
    address.set("ip", "localhost");
    EXPECT_EQ(address["ip"], "255.255.255.255");
}

TEST_F(Address, CopiesTheSixteenBytesHandedOver) {
    EXPECT_EQ(address["sin_family"], 0);
    sockaddr_in given{};
    given.sin_family = AF_INET;
    given.sin_port = htons(4000);
    given.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.setData(GuardedBytes(&given, sizeof given).data());
    address.setData(nullptr);
    EXPECT_EQ(address["sin_family"], AF_INET);
    EXPECT_EQ(address["port"], 4000);
    EXPECT_EQ(address["ip"], "127.0.0.1");
}

class WsaData : public XtraTest {
protected:
    Value data = host.create("WSADATA");
    WSADATA& record = data.record<WSADATA>();
};

TEST_F(WsaData, NumbersAreTheFieldsOfTheRecord) {
    EXPECT_EQ(data["Version"], 0);
    EXPECT_EQ(data["Description"], "");
    expectFields(data, sizeof record,
                 {FIELD_CASE("Version", WSADATA, wVersion), FIELD_CASE("HighVersion", WSADATA, wHighVersion),
                  FIELD_CASE("MaxSockets", WSADATA, iMaxSockets),
                  FIELD_CASE("MaxUdpDg", WSADATA, iMaxUdpDg)});
    EXPECT_EQ(data["SizeOf"], 400);
}

TEST_F(WsaData, ShowsWhatWinsockAnswered) {
    WSADATA started{};
    ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &started), 0);
    WSACleanup();
    data.setData(GuardedBytes(&started, sizeof started).data());
    EXPECT_EQ(data["Version"], 0x0202);
    EXPECT_EQ(data["Description"], started.szDescription);
    EXPECT_EQ(data["SystemStatus"], started.szSystemStatus);
}

TEST_F(WsaData, TextsAreCutToFit) {
    data.set("SystemStatus", std::string(300, 's'));
    data.set("Description", std::string(300, 'd'));
    EXPECT_EQ(data["Description"], std::string(256, 'd'));
    EXPECT_EQ(data["SystemStatus"], std::string(128, 's'));
    EXPECT_EQ(data["MaxSockets"], 0);
}

TEST_F(WsaData, VendorInfoStaysWithinTheTextThatIsThere) {
    data.set("VendorInfo", "nowhere");
    EXPECT_EQ(data["VendorInfo"], "");

    const GuardedBytes text("12345", 6);
    record.lpVendorInfo = static_cast<char*>(text.data());
    data.set("VendorInfo", "société");
    EXPECT_STREQ(record.lpVendorInfo, "soci\xE9");
    EXPECT_EQ(data["VendorInfo"], "socié");
}

using KoreanWsaData = WsaData;

TEST_F(KoreanWsaData, TextsAreNeverCutInsideACharacter) {
    data.set("SystemStatus", std::string(127, 's') + "한");
    EXPECT_EQ(data["SystemStatus"], std::string(127, 's'));

    char text[] = "123";
    record.lpVendorInfo = text;
    data.set("VendorInfo", "한글");
    EXPECT_EQ(data["VendorInfo"], "한");
}

} // namespace
} // namespace casement::tests
