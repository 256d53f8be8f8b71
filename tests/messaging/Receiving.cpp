// What a handler gets for the bytes that a peer sends.
#include "tests/messaging/MessagingTest.h"

namespace casement::tests {
namespace {

using Entries = std::vector<std::pair<const char*, Value>>;

// A frame, and its whole property list in order. An address is given as the bytes that it should lead to.
// A frame without entries is not delivered.
struct Arrival {
    std::string frame;
    Entries entries = {};
};

class Receiving : public MessagingTest {
protected:
    void expectArrivals(const PlainSocket& peer, const std::vector<Arrival>& arrivals) {
        std::string stream;
        for (const Arrival& arrival : arrivals)
            stream += arrival.frame;
        for (const std::size_t pieceSize : {stream.size(), std::size_t{1}}) {
            for (std::size_t sent = 0; sent < stream.size(); sent += pieceSize)
                peer.send(std::string_view(stream).substr(sent, pieceSize));
            for (const Arrival& arrival : arrivals) {
                if (arrival.entries.empty())
                    continue;
                EXPECT_EQ(withBytesForAddresses(next()), Value::propList(arrival.entries));
            }
        }
        EXPECT_EQ(object["CIDcount"], 1);
    }

    Entries plain(const char* kind, const char* device, const std::string& data, const std::string& payload) {
        return {{"CMD", kind},      {"CID", 1},           {"DEVICEID", device},
                {"DATA", data},     {"POINTER", payload}, {"LEN", payload.size()},
                {"IP", peerAddress}};
    }

    // Payloads of 'F' and 'K', with the three fields that each should give.
    struct ThreeFields {
        std::string payload, card{}, text{}, binary{};
    };
    const std::vector<ThreeFields> threeFields = {
        {fieldList({narrow("caf\xE9"), wide(L"한글"), "\0\xFF"s}), "café", "한글", "\0\xFF"s},
        {fieldList({"abc", "h\0i\0!"s, ""}), "abc", "hi"}, // unterminated, and half a character
        {fieldList({narrow("abc"), wide(L"hi")}) + u32(3) + "12", "abc", "hi"},
        {fieldList({narrow("abc"), wide(L"hi")}) + u32(0xFFFFFFFF) + "12", "abc", "hi"},
        {fieldList({narrow("abc")}) + u32(0xFFFFFFFC) + u32(1) + "x", "abc"},
        {"a raw file, with no fields in it"},
        {"\x03"},
        {""},
    };

private:
    static Value withBytesForAddresses(const Delivered& got) {
        std::deque<std::string> names;
        Entries entries;
        for (const LingoSymbol key : got.list.keys()) {
            const char* name = names.emplace_back(nameOf(key)).c_str();
            entries.emplace_back(name, key == symbolOf("POINTER")          ? got.bytes
                                       : key == symbolOf("BINARY_POINTER") ? got.binary
                                                                           : got[name]);
        }
        return Value::propList(entries);
    }
};

TEST_F(Receiving, TheConnectorsLists) {
    const PlainSocket peer = startClient();
    const std::string exists = fieldList({narrow("1"), narrow("abc")});
    std::vector<Arrival> arrivals = {
        {longFrame('I', exists),
         {{"CMD", "I"},
          {"CID", 1},
          {"DEVICEID", "07"},
          {"POINTER", exists},
          {"LEN", exists.size()},
          {"Data", "1"},
          {"cardid", "abc"},
          {"IP", peerAddress}}},
        {longFrame('T', wide(L"한글")), plain("T", "07", "한글", wide(L"한글"))},
        {longFrame('Z', "caf\xE9"), plain("Z", "07", "café", "caf\xE9")},
        {shortFrame('F', "Y")},
        {shortFrame('R', "")},
        {shortFrame('B', "3")},
        {shortFrame('B', "22")},
        {shortFrame('B', "2"), plain("V", "", "", "\0"s)},
        {"\x02\x06"
         "01B2??",
         plain("V", "", "", "\0"s)},
    };
    for (const char* kind : {"F", "K"})
        for (const auto& [payload, card, text, binary] : threeFields)
            arrivals.push_back({longFrame(*kind, payload),
                                {{"CMD", kind},
                                 {"CID", 1},
                                 {"DEVICEID", "07"},
                                 {"POINTER", payload},
                                 {"LEN", payload.size()},
                                 {"CardID", card},
                                 {"TextData", text},
                                 {"BINARY_POINTER", binary},
                                 {"BINARY_LEN", binary.size()},
                                 {"IP", peerAddress}}});
    expectArrivals(peer, arrivals);
}

TEST_F(Receiving, TheAcceptorsLists) {
    const PlainSocket peer = startServer();
    const auto cardEvent = [&](const char* repeatCount, const std::string& card, const std::string& bytes) {
        return Entries{{"CMD", "A"},       {"REPEATCOUNT", repeatCount},
                       {"CID", 1},         {"DEVICEID", "07"},
                       {"CARDID", card},   {"DATA", card},
                       {"POINTER", bytes}, {"LEN", bytes.size()},
                       {"IP", peerAddress}};
    };
    const auto request = [&](const char* kind, const std::string& card) {
        return Entries{{"CMD", kind},     {"CID", 1},           {"DEVICEID", "07"}, {"CARDID", card},
                       {"POINTER", card}, {"LEN", card.size()}, {"IP", peerAddress}};
    };
    const std::string longest(249, 'x');
    const std::string text = fieldList({narrow("abc"), wide(L"한글")});
    std::vector<Arrival> arrivals = {
        {shortFrame('A', "10123456789"), cardEvent("1", "0123456789", narrow("0123456789"))},
        {shortFrame('A', "2" + longest), cardEvent("2", longest, narrow(longest))},
        {longFrame('A', ""), cardEvent("", "", "")},
        {shortFrame('A', ""), plain("B", "07", "", narrow(""))},
        {shortFrame('A', "1.23"), plain("C", "07", "1.23", narrow("1.23"))},
        {shortFrame('A', "Y"), plain("D", "07", "Y", narrow("Y"))},
        {"\x02\x06"
         "07AY1A",
         plain("2", "07", "Y", narrow("Y"))}, // 19 would be right
        {"\x02\x06"
         "07AY09",
         plain("2", "07", "Y", narrow("Y"))},
        {"\x00\x05\xFF"s},
        {shortFrame('Z', "unknown")},
        {longFrame('Z', "unknown")},
        {shortFrame('E', "abc"), request("E", "abc")},
        {longFrame('E', narrow("abc")), request("E", "abc")},
        {longFrame('G', narrow("abc")), request("G", "abc")},
        {longFrame('I', ""), request("I", "")},
        {longFrame('T', text),
         {{"CMD", "T"},
          {"CID", 1},
          {"DEVICEID", "07"},
          {"CARDID", "abc"},
          {"POINTER", text},
          {"LEN", text.size()},
          {"TEXT", "한글"},
          {"IP", peerAddress}}},
    };
    for (const char* kind : {"F", "K"})
        for (const auto& [payload, card, text, binary] : threeFields)
            arrivals.push_back({longFrame(*kind, payload),
                                {{"CMD", kind},
                                 {"CID", 1},
                                 {"DEVICEID", "07"},
                                 {"CARDID", card},
                                 {"POINTER", payload},
                                 {"LEN", payload.size()},
                                 {"IP", peerAddress},
                                 {"TextData", text},
                                 {"BINARY_POINTER", binary},
                                 {"BINARY_LEN", binary.size()}}});
    expectArrivals(peer, arrivals);
}

TEST_F(Receiving, APeerCannotClaimAnotherAddress) {
    const PlainSocket peer = startServer();
    peer.send(longFrame('E', narrow("abc")).replace(1 + 12, 128, 128, 'x'));
    EXPECT_EQ(next()["IP"], peerAddress);
}

TEST_F(Receiving, AnUnknownLeadByteClosesTheConnector) {
    const PlainSocket peer = startClient();
    peer.send("\x05");
    expectEvent("1", 1);
}

TEST_F(Receiving, AnnouncingALargeRecordTakesNoMemoryAndHoldsUpNobody) {
    const PlainSocket stalled = startServer();
    const PlainSocket other = connectPeer();
    const std::size_t before = host.heap.blocks.bytes();
    stalled.send(shortFrame('A', "") + '\x01' + u32(256 << 20) + "the start");
    expectEvent("B", 1);
    other.send(shortFrame('A', ""));
    expectEvent("B", 2);
    EXPECT_LT(host.heap.blocks.bytes(), before + 100'000);
    EXPECT_EQ(object["CIDcount"], 2);
    object = Void;
    EXPECT_TRUE(stalled.ends());
}

using Malformed = BothSides;

TEST_P(Malformed, AnImpossibleLengthClosesAfterWhatCameBefore) {
    for (const std::string& bytes : {'\x01' + u32(4), '\x01' + u32(140), '\x01' + u32((256 << 20) + 1),
                                     '\x01' + u32(0xFFFFFFFF), "\x02\x00"s, "\x02\x04"s}) {
        const PlainSocket peer = start();
        peer.send(longFrame('E', "") + bytes);
        expectEvent("E", 1);
        expectEvent("1", 1);
        EXPECT_TRUE(peer.ends());
    }
}

FOR_BOTH_SIDES(Malformed);

} // namespace
} // namespace casement::tests
