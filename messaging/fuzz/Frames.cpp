// A libFuzzer target for what strangers' bytes reach: the frame reader and the reading of payloads. ./run
// fuzz builds it natively, under AddressSanitizer and UBSan.
#include "messaging/wire/FieldList.h"
#include "messaging/wire/FrameReader.h"

#include <vector>

namespace casement::wire {
namespace {

void require(bool condition) {
    if (!condition)
        std::abort();
}

void readPayload(std::string_view payload) {
    require(wideTextIn<char16_t>(payload).size() <= payload.size() / 2);
    FieldList fields(payload);
    for (int i = 0; i < 3; ++i) {
        const std::string_view field = fields.next();
        require(field.data() >= payload.data() &&
                field.data() + field.size() <= payload.data() + payload.size());
        require(wideTextIn<char16_t>(field).size() <= field.size() / 2);
    }
}

struct Outcome {
    std::vector<std::string> records;
    bool staysOpen = true;

    bool operator==(const Outcome&) const = default;
};

// As a connection does it: straight into a record where there is room, or else from a chunk.
Outcome receive(Side side, std::string_view stream, std::size_t pieceSize) {
    const Origin origin{7, u"192.0.2.7:4000"};
    FrameReader reader(side, origin);
    MessageQueue messages;
    Outcome outcome;
    while (outcome.staysOpen && !stream.empty()) {
        const std::span<char> room = reader.room();
        const std::string_view piece = stream.substr(0, pieceSize);
        stream.remove_prefix(piece.size());
        outcome.staysOpen = room.size() >= piece.size()
                                ? reader.filledRoom(piece.copy(room.data(), piece.size()), messages)
                                : reader.read(piece, messages);
    }
    while (const Message message = messages.pop()) {
        require(message.bytes().size() >= SmallestRecord);
        require(message.header().connectionId == origin.connectionId);
        readPayload(message.payload());
        outcome.records.emplace_back(message.bytes());
    }
    return outcome;
}

// The first byte says how the stream is cut up, which must make no difference.
void fuzz(std::string_view input) {
    readPayload(input);
    if (input.empty())
        return;
    const std::size_t pieceSize = 1 + static_cast<unsigned char>(input.front());
    const std::string_view stream = input.substr(1);
    for (const Side side : {Side::Connector, Side::Acceptor})
        require(receive(side, stream, pieceSize) == receive(side, stream, stream.size()));
}

} // namespace
} // namespace casement::wire

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    casement::wire::fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
