// The record in which a message travels, and in which it waits for delivery. This folder is plain C++,
// without Windows, ACE or the host, so that the fuzzer can run it natively. Nothing in it throws for want of
// memory on the receiving side: an empty Message says so.
#pragma once

#include "framework/Unique.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace casement::wire {

static_assert(std::endian::native == std::endian::little, "Integers are copied as they lie on the wire.");

constexpr char LongFrameLead = 0x01;
constexpr char ShortFrameLead = 0x02;

// A peer may send any other letter too.
enum class MessageKind : char {
    RequestInfo = 'E',
    RequestInfoDelete = 'G',
    IsExistInfo = 'I',
    InfoData = 'F',
    FileData = 'K',
    TextMessage = 'T',

    // Made by the receiving side.
    Connected = '0',
    Disconnected = '1',
    ConnectFailed = '2',
    ChecksumError = '2',
    FirmwareVersionRequested = 'V',
    CardEvent = 'A',
    ShortFrameNoData = 'B',
    FirmwareVersion = 'C',
    ShortFrameOneByte = 'D',
};

// Text such as "192.0.2.7:4000", with zeros to the end.
using PeerAddress = char16_t[64];

// What precedes the payload.
#pragma pack(push, 1)
struct DeviceMessage {
    std::uint32_t totalLength; // of the whole record
    std::int32_t connectionId;
    char deviceCode[2];
    char padding[2];
    PeerAddress peerAddress;
    MessageKind kind;
};
#pragma pack(pop)
static_assert(sizeof(DeviceMessage) == 141);

constexpr std::size_t SmallestRecord = sizeof(DeviceMessage);
constexpr std::size_t LargestRecord = 256 << 20;

// The connection that a message came from, as the receiver knows it.
struct Origin {
    std::int32_t connectionId = 0;
    PeerAddress peerAddress = {};
};

// A block from malloc.
template <class Content>
using MallocBlock = Unique<&std::free, static_cast<Content*>(nullptr)>;

// Owns one record.
class Message {
public:
    Message() = default;

    // A record whose payload is `text` and a zero byte. Every event has this form.
    static Message make(const Origin& origin, MessageKind kind, std::string_view deviceCode = {},
                        std::string_view text = {});

    explicit operator bool() const { return block != nullptr; }

    // For building a record. Keeps the bytes that are there, also when it fails; new ones are not zeroed.
    [[nodiscard]] bool reserve(std::size_t size);
    char* data() { return reinterpret_cast<char*>(&block->header); }
    void setOrigin(const Origin& origin);

    const DeviceMessage& header() const { return block->header; }
    std::string_view bytes() const {
        return {reinterpret_cast<const char*>(&header()), header().totalLength};
    }
    std::string_view payload() const { return bytes().substr(sizeof(DeviceMessage)); }

private:
    friend class MessageQueue;

    struct Block {
        Block* next; // while it is in a queue
        DeviceMessage header;
    };

    MallocBlock<Block> block;
};

// First in, first out. It links the records themselves, so it never copies one and adding cannot fail.
class MessageQueue {
public:
    MessageQueue() = default;
    ~MessageQueue();
    MessageQueue(const MessageQueue&) = delete;
    MessageQueue& operator=(const MessageQueue&) = delete;

    void push(Message message); // ignores an empty one
    void takeAllOf(MessageQueue& other);
    Message pop(); // empty if there is none

private:
    Message::Block* first = nullptr;
    Message::Block** end = &first;
};

} // namespace casement::wire
