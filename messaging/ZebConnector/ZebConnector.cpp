// ZebConnector: the client side of device messaging (docs/messaging.md).
#include "messaging/Endpoint.h"
#include "messaging/wire/FieldList.h"

#include <ace/Connector.h>
#include <ace/SOCK_Connector.h>

namespace casement {
namespace {

using std::int32_t;
using std::string;
using std::wstring;
using wire::terminated;
using enum wire::MessageKind;
using enum wire::ShortFrameKind;

// Microseconds indeed: scripts rely on Open not holding up the movie. Having timed out, ACE waits 35 ms and
// looks once more, which is what lets a server on the local network answer in time.
constexpr suseconds_t ConnectTimeoutMicroseconds = 10;

class ZebConnector final : public Engine {
public:
    ZebConnector() : Engine(wire::Side::Connector) {}
    ~ZebConnector() { stop(); }

    // Every failure closes the connection, which queues the event.
    int32_t open_connection(const char* hostname) {
        const std::optional<ACE_INET_Addr> address = parseAddress(hostname);
        // Made before the address is checked, so that a bad hostname too has a connection to close
        // and is reported as an event.
        auto* connection = new Connection(this);
        if (!address)
            return connection->close(), Failed;
        // Has to come before connect, which closes the connection itself on failure, after which
        // it must not be touched.
        connection->setPeerAddress(*address);
        // USE_TIMEOUT without USE_REACTOR makes connect settle the outcome before it returns. With
        // the reactor it could return first and finish later, and Open could not answer for the
        // result.
        const ACE_Synch_Options options(ACE_Synch_Options::USE_TIMEOUT,
                                        ACE_Time_Value(0, ConnectTimeoutMicroseconds));
        return connector.connect(connection, *address, options) == 0 ? 0 : Failed;
    }

    template <wire::MessageKind Kind>
    int32_t request(int32_t cid, const string& deviceId, const string& cardId) {
        // The card alone is the payload, with no count or lengths: "12345" travels as six bytes.
        // The acceptor reads all three requests this way.
        return sendRecord({cid, deviceId, Kind}, terminated(cardId));
    }

    int32_t sendCardEvent(int32_t cid, const string& deviceId, const string& cardId) {
        const char repeatCount = '1';
        // The body is always 11 bytes, the '1' and ten for the card, so frameLength is 16. The
        // acceptor knows a card event only by a body size other than 0, 1 or 4. A longer card is
        // cut, and a shorter one padded with zeros.
        return sendShortFrame(cid, deviceId, ReportFrame,
                              repeatCount + wire::fixedWidth(cardId, wire::CardIdSize));
    }

    int32_t sendFirmwareVersion(int32_t cid, const string& deviceId, const string& version) {
        // Shares its frame kind with the card event, and the four-byte body is what makes the
        // acceptor see a version. "1.2" is padded with a zero, and "10.25" arrives as "10.2".
        return sendShortFrame(cid, deviceId, ReportFrame, wire::fixedWidth(version, wire::VersionSize));
    }

    int32_t sendText(int32_t cid, const string& deviceId, const string& cardId, const wstring& text) {
        // Two fields, card then text, as the acceptor's describe takes them. Texts in the other
        // direction name no card and are sent bare.
        return sendRecord({cid, deviceId, TextMessage, {terminated(cardId)}}, terminated(text));
    }

    template <wire::MessageKind Kind>
    int32_t sendWithBuffer(int32_t cid, const string& deviceId, const string& cardId, const wstring& text,
                           int32_t address, int32_t size) {
        const auto bytes = memoryAt(address, size);
        return bytes ? sendRecord({cid, deviceId, Kind, {terminated(cardId), terminated(text)}}, *bytes)
                     : Failed;
    }

    template <wire::MessageKind Kind>
    int32_t sendWithFile(int32_t cid, const string& deviceId, const string& cardId, const wstring& text,
                         const wchar_t* path) {
        // Others may go on reading the file meanwhile but not write to it, whereas the acceptor
        // shares nothing.
        return sendFile({cid, deviceId, Kind, {terminated(cardId), terminated(text)}}, path, FILE_SHARE_READ);
    }

    static std::optional<MessageList> describe(CScript& script, const wire::Message& message) {
        const std::string_view payload = message.payload();
        wire::FieldList fields(payload);
        MessageList list(script, message);
        switch (message.header().kind) {
        case InfoData:
        case FileData:
            list.addSource();
            list.addBytes(payload);
            // The order of these three calls is the order on the wire. A length that does not fit
            // makes its own field and all later ones empty.
            list.addText("CardID"_name, fields.next());
            list.addWideText("TextData"_name, fields.next());
            list.addBinary(fields.next());
            list.addIp();
            break;
        case IsExistInfo:
            list.addSource();
            list.addBytes(payload);
            // The answer comes first, as decimal text such as "1", and the card after it.
            list.addText("Data"_name, fields.next());
            list.addText("cardid"_name, fields.next());
            list.addIp();
            break;
        case TextMessage:
            list.addSource();
            // The acceptor sends its text bare, so the payload is read directly. The fields object
            // has already skipped four bytes of its own view and is of no use here.
            list.addWideText("DATA"_name, payload);
            list.addBytes(payload);
            list.addIp();
            break;
        default:
            // Events such as Connected end here, and so does any letter a peer may invent, so
            // unlike the acceptor's describe this one gives a list for every kind.
            list.addPlainKeys();
        }
        return list;
    }

private:
    // Engine, as the base, is complete before this initialiser asks it for the reactor.
    ACE_Connector<Connection, ACE_SOCK_Connector> connector{ownReactor(), ACE_NONBLOCK};
};

// What is only listed here is answered by sharedMembers.
constexpr Member<Endpoint<ZebConnector>> members[] = {
    method<&ZebConnector::open_connection>("Open(hostname:STRING):INT"),
    listed("Reactor_Run():INT"),
    method<&ZebConnector::request<IsExistInfo>>(
        "Request_IsExistInfo(cid:LONG,deviceId:STRING,cardID:STRING):INT"),
    method<&ZebConnector::request<RequestInfo>>("Request_Info(cid:LONG,deviceId:STRING,cardID:STRING):INT"),
    method<&ZebConnector::request<RequestInfoDelete>>(
        "Request_InfoDelete(cid:LONG,deviceId:STRING,cardID:STRING):INT"),
    method<&ZebConnector::sendWithFile<InfoData>>(
        "Send_Info_File(cid:LONG,deviceId:STRING,cardID:STRING,mtext:STRING,mFile:STRING):INT"),
    method<&ZebConnector::sendWithBuffer<InfoData>>(
        "Send_Info_Buffer(cid:LONG,deviceId:STRING,cardID:STRING,mtext:STRING,buffer:LONG_PTR,bufferlen:LONG):INT"),
    method<&ZebConnector::sendWithFile<FileData>>(
        "Send_File(cid:LONG,deviceId:STRING,cardID:STRING,mtext:STRING,mFile:STRING):INT"),
    method<&ZebConnector::sendWithBuffer<FileData>>(
        "Send_Buffer(cid:LONG,deviceId:STRING,cardID:STRING,mtext:STRING,buffer:LONG_PTR,bufferlen:LONG):INT"),
    listed("Save_Buffer(buffer:LONG_PTR,size:LONG,path:STRING):INT"),
    method<&ZebConnector::sendFirmwareVersion>(
        "Send_Firmware_Version(cid:LONG,deviceId:STRING,version:STRING):INT"),
    method<&ZebConnector::sendCardEvent>("Send_CardEvent(cid:LONG,deviceId:STRING,cardid:STRING):INT"),
    method<&ZebConnector::sendText>("Send_Text(cid:LONG,deviceId:STRING,cardID:STRING,mtext:STRING):INT"),
    listed("GetConnectionList():LIST"),

    listed("-IID:GUID"),
    listed("#ScriptObject:SCRIPT"),
    listed("#OnData:Symbol"),
    listed("+DirectorWindowTh:INT"),
    listed("+Spnum:INT"),
    listed("-CIDcount:INT"),
};

} // namespace

constinit Declaration xtra = declare<members, sharedMembers<ZebConnector>>({
    .name = "ZebConnector",
    .XtraClassId = guid("{A4274163-6243-42B9-9334-95F40202F522}"),
    .RegisterClassId = guid("{7E5ABF66-E8FF-4270-AB16-71C86F748704}"),
    .protocol = DirectStyle + PutForwarded,
    .commonBlock = common::Messaging,
});

} // namespace casement
