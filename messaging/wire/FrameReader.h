#pragma once

#include "messaging/wire/Frames.h"

#include <span>

namespace casement::wire {

// Who is reading. The two differ in what they make of short frames and of unknown lead bytes.
enum class Side { Connector, Acceptor };

// Turns one connection's bytes into messages, in whatever pieces they arrive. Once it has answered false,
// the stream is malformed or memory has run out, and the connection must close.
class FrameReader {
public:
    FrameReader(Side side, const Origin& origin) : side(side), origin(origin) {}

    [[nodiscard]] bool read(std::string_view bytes, MessageQueue& messages);

    // Where the next bytes of a long frame belong, so that they can be received there; else empty.
    std::span<char> room();
    [[nodiscard]] bool filledRoom(std::size_t count, MessageQueue& messages);

private:
    std::size_t wantedInHead() const;
    bool readHead(MessageQueue& messages);
    bool readShortFrame(std::string_view bytes, MessageQueue& messages) const;
    bool startRecord();
    bool growRecord(std::size_t size);

    Side side;
    const Origin& origin;

    // A short frame, or a long one as far as its totalLength.
    std::array<char, 2 + LargestFrameLength> head;
    std::size_t headSize = 0;

    Message record;
    std::uint32_t totalLength = 0;
    std::size_t capacity = 0;
    std::size_t filled = 0;
};

} // namespace casement::wire
