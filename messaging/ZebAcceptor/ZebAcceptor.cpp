// ZebAcceptor: the server side of device messaging (docs/messaging.md).
#include "messaging/Endpoint.h"
#include "messaging/wire/FieldList.h"

#include <ace/Acceptor.h>
#include <ace/SOCK_Acceptor.h>

#include <sys/stat.h>

namespace casement {
namespace {

using std::int32_t;
using std::string;
using std::wstring;
using wire::terminated;
using enum wire::MessageKind;
using enum wire::ShortFrameKind;

// Nobody else may have a file open while the server reads it.
constexpr DWORD Unshared = 0;

// The reactor calls this when a peer wants to connect. ACE_Acceptor has make_svc_handler provide a
// Connection, then has accept_svc_handler join it to the socket, and either one ends the attempt
// by answering -1.
class Listener final : public ACE_Acceptor<Connection, ACE_SOCK_Acceptor> {
public:
    explicit Listener(Engine& owner) : owner(owner) {}

    // An exception would leave the listener suspended for good.
    int handle_input(ACE_HANDLE handle) override {
        // The comma drops what ACE answers, and the 0 below is returned whatever happened. A -1
        // would have the reactor remove this handler, so one refused or failed accept would end
        // all listening.
        guard([&] { return ACE_Acceptor::handle_input(handle), Ok; });
        return 0;
    }

private:
    int make_svc_handler(Connection*& connection) override {
        if (owner.isStopping()) // or peers that keep coming would keep the thread from ending
            return -1;
        connection = new Connection(&owner);
        return 0;
    }

    // Takes the address with the socket, since the peer may be gone before we could ask.
    int accept_svc_handler(Connection* connection) override {
        ACE_INET_Addr address;
        if (acceptor().accept(connection->peer(), &address) == 0)
            return connection->setPeerAddress(address), 0;
        connection->close();
        Sleep(RetryPauseMs); // the peer may still be waiting, and the reactor would call again at once
        return -1;
    }

    Engine& owner;
};

class ZebAcceptor final : public Engine {
public:
    ZebAcceptor() : Engine(wire::Side::Acceptor) {}
    // Runs while listener and the Engine base are still whole, since members and bases are
    // destroyed only after this body.
    ~ZebAcceptor() { stop(); }

    int32_t open_listener(const char* hostname) {
        // A valid handle means that an earlier call succeeded. A second call fails and leaves the
        // first listener as it is.
        if (listener.get_handle() != ACE_INVALID_HANDLE)
            return Failed;
        const std::optional<ACE_INET_Addr> address = parseAddress(hostname);
        return address && listener.open(*address, ownReactor(), ACE_NONBLOCK) == 0 ? 0 : Failed;
    }

    int32_t confirm(int32_t cid, const string& deviceId, const string& value) {
        // The body is one byte whatever the script passes: "OK" is cut to "O", and an empty value
        // becomes a zero byte.
        return sendShortFrame(cid, deviceId, ConfirmFrame, wire::fixedWidth(value, 1));
    }

    int32_t requestFirmwareVersion(int32_t cid) {
        return sendShortFrame(cid, "01", FirmwareVersionRequestFrame, wire::FirmwareVersionRequestBody);
    }

    template <wire::ShortFrameKind Kind>
    int32_t request(int32_t cid, const string& deviceId) {
        return sendShortFrame(cid, deviceId, Kind);
    }

    int32_t sendIsExistInfo(int32_t cid, const string& deviceId, std::uint8_t value, const string& cardId) {
        // With value 1 and card "12345" the payload is the count 2, then length 2 and "1" with its
        // zero, then length 6 and the card with its zero. The heading's views point into
        // temporaries, among them the to_string result, which last only until this statement ends,
        // so a Heading kept in a variable would dangle.
        return sendRecord({cid, deviceId, IsExistInfo, {terminated(std::to_string(value))}},
                          terminated(cardId));
    }

    int32_t sendText(int32_t cid, const string& deviceId, const wstring& text) {
        return sendRecord({cid, deviceId, TextMessage}, terminated(text));
    }

    template <wire::MessageKind Kind>
    int32_t sendRawFile(int32_t cid, const string& deviceId, const wchar_t* path) {
        // The file is the whole payload, with no card or text before it. The connector reads both
        // kinds as a FieldList, so the count and lengths it looks for must already stand in the
        // file.
        return sendFile({cid, deviceId, Kind}, path, Unshared);
    }

    template <wire::MessageKind Kind>
    int32_t sendWithFile(int32_t cid, const string& deviceId, const string& cardId, const wstring& text,
                         const wchar_t* path) {
        return sendFile({cid, deviceId, Kind, {terminated(cardId), terminated(text)}}, path, Unshared);
    }

    static std::optional<MessageList> describe(CScript& script, const wire::Message& message) {
        const std::string_view payload = message.payload();
        wire::FieldList fields(payload);
        MessageList list(script, message);
        // A long frame carries whatever kind its sender wrote, so a case cannot count on the
        // payload having the usual shape. An unknown letter ends in default and gives no list.
        switch (message.header().kind) {
        case Connected:
        case Disconnected:
        case ChecksumError:
        case ShortFrameNoData:
        case FirmwareVersion:
        case ShortFrameOneByte:
            list.addPlainKeys();
            break;
        case CardEvent: {
            const std::string_view repeatCount = payload.substr(0, 1);
            // Skips as much as was found, so an empty payload yields an empty card where substr(1)
            // would throw. From an ordinary card event the card is 11 bytes: ten from the device
            // and the zero byte that Message::make adds.
            const std::string_view card = payload.substr(repeatCount.size());
            list.addText("REPEATCOUNT"_name, repeatCount);
            list.addSource();
            list.addText("CARDID"_name, card);
            list.addText("DATA"_name, card);
            list.addBytes(card);
            list.addIp();
            break;
        }
        case RequestInfo:
        case RequestInfoDelete:
        // From a device this kind is a question whose payload is just the card, unlike the
        // two-field answer that sendIsExistInfo sends.
        case IsExistInfo:
            list.addSource();
            list.addText("CARDID"_name, payload);
            // The bool counts as 0 or 1: six bytes become five, and the size of an empty payload
            // stays at 0 rather than wrapping.
            list.addBytes(payload.substr(0, payload.size() - !payload.empty())); // less the terminator
            list.addIp();
            break;
        case InfoData:
        case FileData:
            list.addSource();
            // Each next() moves on by one field, so card, text and file must be taken in this
            // order, whatever the list gets in between.
            list.addText("CARDID"_name, fields.next());
            list.addBytes(payload);
            list.addIp();
            list.addWideText("TextData"_name, fields.next());
            list.addBinary(fields.next());
            break;
        case TextMessage:
            list.addSource();
            list.addText("CARDID"_name, fields.next());
            list.addBytes(payload);
            list.addWideText("TEXT"_name, fields.next());
            list.addIp();
            break;
        default:
            return {};
        }
        return list;
    }

private:
    Listener listener{*this};
};

int32_t file_exists(Engine&, const char* path) {
    struct _stati64 status;
    // Found is 0, and a directory is found too.
    return _stati64(path, &status) == 0 ? 0 : Failed;
}

int32_t delete_file(Engine&, const wchar_t* path) {
    // Fails for a directory, and for a file that is missing or read-only.
    return DeleteFileW(path) ? 0 : Failed;
}

// What is only listed here is answered by sharedMembers, but for the Get and Set methods of DirectorWindowTh
// and Spnum: scripts use the properties.
constexpr Member<Endpoint<ZebAcceptor>> members[] = {
    listed("GetDirectorWindowTh():LONG"),
    listed("SetDirectorWindowTh(index:LONG):void"),
    listed("SetScriptObject(obj:SCRIPT):void"),
    listed("GetSpnum():LONG"),
    listed("SetSpnum(index:LONG):void"),
    method<&ZebAcceptor::open_listener>("Open(hostname:STRING):INT"),
    listed("Reactor_Run():INT"),
    method<&ZebAcceptor::confirm>("Confirm(cid:LONG,devic_id:STRING,val:STRING):INT"),
    method<&ZebAcceptor::requestFirmwareVersion>("Request_Firmware_Version(cid:LONG):INT"),
    method<&ZebAcceptor::request<ResendRequestFrame>>("Request_Resend(cid:LONG,devic_id:STRING):INT"),
    method<&ZebAcceptor::request<CardEventRequestFrame>>("Request_Card_Event(cid:LONG,devic_id:STRING):INT"),
    method<&ZebAcceptor::sendIsExistInfo>(
        "Send_IsExistInfo(cid:LONG,devic_id:STRING,val:BOOL,cardID:STRING):INT"),
    listed("Save_Buffer(buffer:LONG_PTR,size:LONG,path:STRING):INT"),
    method<&ZebAcceptor::sendRawFile<InfoData>>("Send_Info_File(cid:LONG,devic_id:STRING,path:STRING):INT"),
    method<&ZebAcceptor::sendWithFile<InfoData>>(
        "Send_Info_Text(cid:LONG,deviceId:STRING,cardID:STRING,mtext:STRING,mFile:STRING):INT"),
    method<&ZebAcceptor::sendWithFile<FileData>>(
        "Send_File(cid:LONG,deviceId:STRING,cardID:STRING,mtext:STRING,mFile:STRING):INT"),
    method<&ZebAcceptor::sendRawFile<FileData>>(
        "Send_File_From_Info(cid:LONG,devic_id:STRING,path:STRING):INT"),
    method<&ZebAcceptor::sendText>("Send_Text(cid:LONG,devic_id:STRING,mtext:STRING):INT"),
    listed("GetConnectionList():LIST"),
    method<&file_exists>("ExistFile(path:STRING):INT"),
    method<&delete_file>("DeleteFile(path:STRING):INT"),

    listed("-IID:GUID"),
    listed("#ScriptObject:SCRIPT"),
    listed("#OnData:Symbol"),
    listed("-CIDcount:INT"),
};

} // namespace

// constinit makes the compiler insist on building this before the program runs, so no static
// initialiser elsewhere can meet it half made.
constinit Declaration xtra = declare<members, sharedMembers<ZebAcceptor>>({
    .name = "ZebAcceptor",
    .XtraClassId = guid("{4940163A-2BD6-4963-9CEA-9EC7FC41D6A6}"),
    .RegisterClassId = guid("{85A6B284-10F5-4ED8-AF47-A5D50BD7E7AE}"),
    .protocol = DirectStyle + PutForwarded,
    .commonBlock = common::Messaging,
});

} // namespace casement
