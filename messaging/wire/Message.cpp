/*
 * Keeps each record in one malloc block, which is filled in place and then queued by linking, so
 * passing through a queue copies nothing. Ownership moves from a Message into the queue at push
 * and back out at pop, and a queue that ends pops and so frees what is left. Nothing here locks,
 * so threads that share a queue must see to that themselves.
 */
#include "messaging/wire/Message.h"

#include <cstddef>
#include <cstring>
#include <utility>

namespace casement::wire {

Message Message::make(const Origin& origin, MessageKind kind, std::string_view deviceCode,
                      std::string_view text) {
    const std::size_t size = sizeof(DeviceMessage) + text.size() + 1;
    Message message;
    if (message.reserve(size)) {
        std::memset(message.data(), 0, size);
        DeviceMessage& header = message.block->header;
        header.totalLength = static_cast<std::uint32_t>(size);
        header.kind = kind;
        deviceCode.copy(header.deviceCode, sizeof header.deviceCode);
        text.copy(message.data() + sizeof header, text.size());
        message.setOrigin(origin);
    }
    return message;
}

bool Message::reserve(std::size_t size) {
    // realloc frees the old block when it succeeds, so the owner must let go of it first. On
    // failure the old one is put back.
    Block* const old = block.release();
    void* const grown = std::realloc(old, offsetof(Block, header) + size);
    block.reset(grown ? static_cast<Block*>(grown) : old);
    return grown != nullptr;
}

void Message::setOrigin(const Origin& origin) {
    block->header.connectionId = origin.connectionId;
    std::memcpy(block->header.peerAddress, origin.peerAddress, sizeof(PeerAddress));
}

MessageQueue::~MessageQueue() {
    while (pop()) {
    }
}

void MessageQueue::push(Message message) {
    if (Message::Block* block = message.block.release()) {
        block->next = nullptr;
        *std::exchange(end, &block->next) = block;
    }
}

void MessageQueue::takeAllOf(MessageQueue& other) {
    if (other.first) {
        *end = std::exchange(other.first, nullptr);
        // Otherwise the other queue's end would still point into a record that now belongs here.
        end = std::exchange(other.end, &other.first);
    }
}

Message MessageQueue::pop() {
    Message message;
    if (first)
        message.block.reset(std::exchange(first, first->next));
    // The block just handed out held the place that end pointed to.
    if (!first)
        end = &first;
    return message;
}

} // namespace casement::wire
