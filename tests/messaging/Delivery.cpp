// Where messages go, and what a handler may do. A connector's failed Open makes a message without a peer.
#include "tests/messaging/MessagingTest.h"

namespace casement::tests {
namespace {

class Delivery : public MessagingTest {
protected:
    void queueMessages(int count) {
        if (object.isVoid())
            object = host.create("ZebConnector");
        while (count-- > 0)
            object.call("Open", "");
    }

    void onMessage(std::function<void(const SpriteMessage&)> handler, int window = 0) {
        host.player.movie(window).onMessage = std::move(handler);
    }
};

TEST_F(Delivery, GoesWhereTheScriptSaidOneAtATime) {
    queueMessages(3);
    std::vector<SpriteMessage> messages;
    onMessage([&](const SpriteMessage& message) { messages.push_back(message); }, 2);
    EXPECT_THAT((std::array{object["DirectorWindowTh"], object["Spnum"], object["CIDcount"]}),
                testing::Each(0));
    object.set("DirectorWindowTh", 2);
    object.set("Spnum", 5);
    object.set("ScriptObject", "replaced");
    object.set("ScriptObject", "me");
    object.set("OnData", symbolOf("first"));
    EXPECT_EQ(object.call("OnData", "a string is ignored"), Void);
    EXPECT_EQ(object.call("SetScriptObject"), Void);
    EXPECT_EQ(object["DirectorWindowTh"], 2);
    EXPECT_EQ(object["Spnum"], 5);
    EXPECT_STATUS(object["OnData"], ErrUnknownProperty);
    EXPECT_STATUS(object.set("CIDcount", 1), ErrUnknownProperty);
    EXPECT_EQ(*object["PPointer"].address<std::int32_t*>(), object["Pointer"]);

    host.notifications.notify();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].sprite, 5);
    EXPECT_EQ(messages[0].handler, symbolOf("first"));
    EXPECT_THAT(messages[0].arguments, ElementsAre("me", testing::_));

    object.call("OnData", symbolOf("second"));
    object.call("SetScriptObject", Void);
    for (int i = 0; i < 3; ++i)
        host.notifications.notify();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[2].handler, symbolOf("second"));
    EXPECT_EQ(messages[2].arguments[0], Void);
}

TEST_F(Delivery, WithoutAMovieTheMessageIsDropped) {
    queueMessages(1);
    object.set("DirectorWindowTh", 9);
    host.notifications.notify();
    object.set("DirectorWindowTh", 0);
    host.notifications.notify();
    EXPECT_TRUE(delivered.empty());
}

TEST_F(Delivery, WithoutNotificationsTheObjectWorksAndHoardsNothing) {
    host.refuseService(NotificationService::Id);
    queueMessages(1);
    const std::size_t before = host.heap.blocks.count();
    queueMessages(10);
    EXPECT_EQ(host.heap.blocks.count(), before);

    const PlainSocket listener = PlainSocket::listening();
    EXPECT_EQ(object.call("Open", listener.address()), 0);
    EXPECT_EQ(object.call("Send_CardEvent", 1), 18);
}

TEST_F(Delivery, AHandlerMaySendNestAndReleaseTheObject) {
    const PlainSocket peer = startServer();
    object.set("ScriptObject", "me");
    peer.send(longFrame('E', narrow("outer")) + longFrame('E', narrow("inner")) +
              longFrame('E', narrow("lost")));

    std::vector<std::string> finished;
    onMessage([&](const SpriteMessage& message) {
        const Value& list = message.arguments[1];
        if (list["CARDID"] == "outer") {
            EXPECT_EQ(object.call("Confirm", list["CID"], "07", "Y"), 8);
            object.set("ScriptObject", "another");
            host.notifications.notifyUntil([&] { return !finished.empty(); });
        } else {
            object = Void;
        }
        finished.emplace_back(list["POINTER"].address<const char*>());
    });
    host.notifications.notifyUntil([&] { return !finished.empty(); });

    EXPECT_THAT(finished, ElementsAre("inner", "outer"));
    EXPECT_EQ(host.notifications.clientCount(), 0u);
    EXPECT_EQ(peer.receive(9), shortFrame('F', "Y"));
}

TEST_F(Delivery, SurvivesEachAllocationFailing) {
    onMessage([](const SpriteMessage&) {});
    for (int allowed = 0, failed = true; failed; ++allowed) {
        queueMessages(1);
        const std::size_t queued = host.heap.blocks.count();
        host.ledger.failAllocation(allowed, true);
        host.notifications.notify();
        failed = host.ledger.stopFailing();
        EXPECT_EQ(host.heap.blocks.count(), queued - 1);
    }
}

} // namespace
} // namespace casement::tests
