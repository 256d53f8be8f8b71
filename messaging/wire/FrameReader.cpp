/*
 * Cuts one connection's byte stream into messages and queues them. Bytes collect in head until
 * they form a short frame, which is dealt with at once, or a long frame's length, which starts a
 * record. From then on they go straight into that record, through read or through room and
 * filledRoom, until totalLength is reached. Whether record is set tells the two states apart, and
 * a failure in any step travels up to the caller as false.
 */
#include "messaging/wire/FrameReader.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace casement::wire {
namespace {

// A larger record starts small and doubles as its bytes arrive, so that announcing one costs us nothing.
constexpr std::size_t LargestTakenOnTrust = 1 << 20;
constexpr std::size_t FirstCapacity = 4096;

// A received short frame, from its frameLength on.
struct ShortFrame {
    std::string_view bytes;

    // Behind the frameLength come two bytes of device code, the kind, the body and two bytes of
    // checksum. Without a body that makes six, which readHead has made sure of.
    std::string_view deviceCode() const { return bytes.substr(1, 2); }
    ShortFrameKind kind() const { return ShortFrameKind{bytes[3]}; }
    std::string_view body() const { return bytes.substr(4, bytes.size() - 1 - SmallestFrameLength); }

    bool isIntact() const {
        const auto checksum = checksumOf(bytes.substr(0, bytes.size() - 2));
        return bytes.ends_with(std::string_view(checksum.data(), checksum.size()));
    }
};

MessageKind classify(const ShortFrame& frame) {
    if (!frame.isIntact())
        return MessageKind::ChecksumError;
    // Another kind's letter becomes the message kind as it stands.
    if (frame.kind() != ShortFrameKind::ReportFrame)
        return static_cast<MessageKind>(frame.kind());
    switch (frame.body().size()) {
    case 0:
        return MessageKind::ShortFrameNoData;
    case 1:
        return MessageKind::ShortFrameOneByte;
    case VersionSize:
        return MessageKind::FirmwareVersion;
    default:
        return MessageKind::CardEvent;
    }
}

} // namespace

bool FrameReader::read(std::string_view bytes, MessageQueue& messages) {
    while (!bytes.empty()) {
        // Takes no more than the head still lacks, so that what belongs to the record or the next
        // frame stays in bytes.
        const std::span<char> target =
            record ? room() : std::span(head).first(wantedInHead()).subspan(headSize);
        const std::size_t count = bytes.copy(target.data(), target.size());
        bytes.remove_prefix(count);
        if (record) {
            if (!filledRoom(count, messages))
                return false;
        } else {
            headSize += count;
            if (!readHead(messages))
                return false;
        }
    }
    return true;
}

std::span<char> FrameReader::room() {
    return record ? std::span(record.data(), capacity).subspan(filled) : std::span<char>();
}

bool FrameReader::filledRoom(std::size_t count, MessageQueue& messages) {
    filled += count;
    if (filled < totalLength)
        return filled < capacity || growRecord(2 * capacity);
    // Overwrites the connection number and address that the sender wrote with those known here.
    record.setOrigin(origin);
    messages.push(std::exchange(record, {}));
    return true;
}

// How large the head must get, as far as its first bytes tell.
std::size_t FrameReader::wantedInHead() const {
    if (headSize == 0)
        return 1;
    if (head[0] == LongFrameLead)
        return 1 + sizeof totalLength;
    return headSize == 1 ? 2 : 2 + static_cast<unsigned char>(head[1]);
}

bool FrameReader::readHead(MessageQueue& messages) {
    const char lead = head[0];
    if (lead != LongFrameLead && lead != ShortFrameLead) {
        headSize = 0;
        return side == Side::Acceptor; // which skips the noise that devices send between frames
    }
    // Checked as soon as the length is there, since a smaller one would leave ShortFrame without
    // its fixed parts.
    if (lead == ShortFrameLead && headSize > 1 && static_cast<unsigned char>(head[1]) < SmallestFrameLength)
        return false;
    if (headSize < wantedInHead())
        return true;

    // headSize is reset but the bytes stay in head, so the view holds until more are read.
    const std::string_view whole(head.data(), std::exchange(headSize, 0));
    return lead == LongFrameLead ? startRecord() : readShortFrame(whole.substr(1), messages);
}

bool FrameReader::readShortFrame(std::string_view bytes, MessageQueue& messages) const {
    const ShortFrame frame{bytes};
    Message message;
    if (side == Side::Acceptor)
        message = Message::make(origin, classify(frame), frame.deviceCode(), frame.body());
    else if (frame.kind() == ShortFrameKind::FirmwareVersionRequestFrame &&
             frame.body() == FirmwareVersionRequestBody) // whatever its checksum
        message = Message::make(origin, MessageKind::FirmwareVersionRequested);
    else
        return true; // the others are meant for devices

    if (!message)
        return false;
    messages.push(std::move(message));
    return true;
}

bool FrameReader::startRecord() {
    std::memcpy(&totalLength, &head[1], sizeof totalLength);
    if (totalLength < SmallestRecord || totalLength > LargestRecord ||
        !growRecord(totalLength <= LargestTakenOnTrust ? totalLength : FirstCapacity))
        return false;
    // totalLength counts its own four bytes, so they open the record and filled starts at 4.
    std::memcpy(record.data(), &totalLength, sizeof totalLength);
    filled = sizeof totalLength;
    return true;
}

bool FrameReader::growRecord(std::size_t size) {
    // A record of 3000000 bytes starts at 4096, doubles up to 2097152, and is then held to 3000000
    // here.
    capacity = std::min<std::size_t>(size, totalLength);
    return record.reserve(capacity);
}

} // namespace casement::wire
