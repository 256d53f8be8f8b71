/*
 * Builds outgoing frames: a short one whole, a long one up to its last piece, of which only the
 * size is needed here. Both are laid out the way FrameReader takes them apart. Whoever sends a
 * long frame must follow it with exactly lastPieceSize bytes, or the receiver loses its place in
 * the stream.
 */
#include "messaging/wire/Frames.h"

namespace casement::wire {

std::array<char, 2> checksumOf(std::string_view bytes) {
    constexpr std::string_view Digits = "0123456789ABCDEF";
    unsigned sum = 0;
    // For the bytes 05 30 31 4E, a request 'N' to device "01" without a body, the sum is 4A, sent
    // as the two characters "4A".
    for (const unsigned char byte : bytes)
        sum ^= byte;
    return {Digits[sum / 16], Digits[sum % 16]};
}

std::string fixedWidth(std::string_view text, std::size_t width) {
    std::string field(width, '\0');
    text.copy(field.data(), width);
    return field;
}

std::string shortFrame(std::string_view deviceId, ShortFrameKind kind, std::string_view body) {
    // The length is a single byte, so the body may hold at most 250 bytes.
    std::string frame{ShortFrameLead, static_cast<char>(SmallestFrameLength + body.size())};
    frame += fixedWidth(deviceId, sizeof DeviceMessage::deviceCode);
    frame += static_cast<char>(kind);
    frame += body;
    const auto checksum = checksumOf(std::string_view(frame).substr(1));
    frame.append(checksum.begin(), checksum.end());
    return frame;
}

std::optional<std::string> longFrameStart(const Heading& heading, std::size_t lastPieceSize) {
    const auto bytesOf = [](const auto& object) {
        return std::string_view(reinterpret_cast<const char*>(&object), sizeof object);
    };
    std::string fields;
    const auto addNumber = [&](std::size_t number) { fields += bytesOf(static_cast<std::uint32_t>(number)); };
    if (heading.fields.size() > 0) {
        addNumber(heading.fields.size() + 1);
        for (const std::string_view field : heading.fields) {
            addNumber(field.size());
            fields += field;
        }
        addNumber(lastPieceSize);
    }
    // Added up in 64 bits, so that a huge last piece cannot wrap round to a size that passes the
    // check.
    const std::uint64_t totalLength = std::uint64_t{sizeof(DeviceMessage)} + fields.size() + lastPieceSize;
    if (totalLength > LargestRecord)
        return {};

    DeviceMessage header{};
    header.totalLength = static_cast<std::uint32_t>(totalLength);
    header.connectionId = heading.connectionId;
    header.kind = heading.kind;
    heading.deviceId.copy(header.deviceCode, sizeof header.deviceCode);
    return std::string{LongFrameLead}.append(bytesOf(header)).append(fields);
}

} // namespace casement::wire
