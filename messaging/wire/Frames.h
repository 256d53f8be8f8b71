// The two forms of frame, as a sender builds them.
#pragma once

#include "messaging/wire/Message.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string>

namespace casement::wire {

enum class ShortFrameKind : char {
    ReportFrame = 'A',
    ConfirmFrame = 'F',
    CardEventRequestFrame = 'R',
    ResendRequestFrame = 'N',
    FirmwareVersionRequestFrame = 'B',
};

// A short frame's frameLength counts its device code, kind and checksum beside its body.
constexpr std::size_t SmallestFrameLength = 5;
constexpr std::size_t LargestFrameLength = 255;

constexpr std::size_t CardIdSize = 10;
constexpr std::size_t VersionSize = 4;
constexpr std::string_view FirmwareVersionRequestBody = "2";

// Of a short frame's bytes from its frameLength to the end of its body.
std::array<char, 2> checksumOf(std::string_view bytes);

// Cut, or padded with zero bytes.
std::string fixedWidth(std::string_view text, std::size_t width);

// With its lead byte.
std::string shortFrame(std::string_view deviceId, ShortFrameKind kind, std::string_view body);

// A text's bytes and those of its terminator.
template <class Char>
std::string_view terminated(const std::basic_string<Char>& text) {
    return {reinterpret_cast<const char*>(text.c_str()), (text.size() + 1) * sizeof(Char)};
}

// All that a long frame holds but its last piece, which may be large and is sent from where it lies.
struct Heading {
    std::int32_t connectionId;
    std::string_view deviceId;
    MessageKind kind;
    // The payload is a FieldList of these and the last piece. Without any, it is that piece alone.
    std::initializer_list<std::string_view> fields = {};
};

// From the lead byte up to the last piece. Empty if the record would be too large.
std::optional<std::string> longFrameStart(const Heading& heading, std::size_t lastPieceSize);

} // namespace casement::wire
