/*
 * Writes and reads the binary packets of remoting calls and their outcomes. The encoders end in
 * `packetOf`, which writes one body and no headers; the decoders start from `bodiesOf`, which
 * parses a whole packet or yields nothing. A call's body is addressed to the method and names
 * where to reply. The reply is addressed to that place plus a suffix, which tells an answer from a
 * fault.
 */
#include "engine/remoting/Packet.h"

#include "engine/remoting/Amf3.h"
#include "engine/remoting/AmfMarkers.h"
#include "engine/remoting/AmfReader.h"

namespace tamblewick {
namespace {

constexpr unsigned PACKET_VERSION = 3;
constexpr const char* ANSWER_SUFFIX = "/onResult";
constexpr const char* FAULT_SUFFIX = "/onStatus";
constexpr std::size_t MAX_RESPONSE_URI_SIZE = 256;

// The addresses are views into the packet, so a body must not outlive the packet's bytes.
struct Body {
    std::string_view target;
    std::string_view responseUri;
    Value value;
};

std::string amf3InAmf0(const Value& value) {
    return static_cast<char>(Amf0Marker::SwitchToAmf3) + encodeAmf3(value);
}

std::string packetOf(const std::string& target, const std::string& responseUri, const std::string& content) {
    std::string out;
    appendWhole(out, PACKET_VERSION, 2);
    appendWhole(out, 0, 2); // Headers.
    appendWhole(out, 1, 2); // Bodies.
    for (const auto& address : {target, responseUri}) {
        appendWhole(out, address.size(), 2);
        out += address;
    }
    appendWhole(out, content.size(), 4);
    return out + content;
}

/// Empty when the packet is damaged.
std::vector<Body> bodiesOf(std::string_view packet) try {
    expectSound(packet.size() <= MAX_PACKET_SIZE);
    ByteReader in(packet);
    AmfReader reader(in);
    const auto readContent = [&] {
        in.bytes(4); // A length, which a writer may leave unknown.
        // Each header and body numbers its references afresh, so those of the one before must not
        // carry over.
        reader.forgetReferences();
        return reader.readAmf0();
    };

    expectSound(in.whole(2) <= PACKET_VERSION);
    for (auto headers = in.whole(2); headers > 0; --headers) {
        in.text(2);
        in.bytes(1); // "Must understand": no header means anything to either end.
        readContent();
    }
    std::vector<Body> bodies;
    // Braces evaluate from left to right, so target, response address and content are read in
    // their order in the packet.
    for (auto left = in.whole(2); left > 0; --left)
        bodies.push_back({in.text(2), in.text(2), readContent()});
    return bodies;
} catch (const DamagedInput&) {
    // One damaged part discards the bodies already read too, so callers never see half a packet.
    return {};
}

} // namespace

std::string encodeCall(const RemotingCall& call) {
    // The arguments travel as an array, here of one element; `decodeCall` insists on that same
    // count.
    std::string arguments(1, static_cast<char>(Amf0Marker::StrictArray));
    appendWhole(arguments, 1, 4);
    return packetOf(call.method, call.responseUri, arguments + amf3InAmf0(call.argument));
}

std::optional<RemotingCall> decodeCall(std::string_view packet) {
    const auto bodies = bodiesOf(packet);
    if (bodies.size() != 1)
        return std::nullopt;
    const auto& [method, responseUri, arguments] = bodies.front();
    if (arguments.list().size() != 1 || responseUri.size() > MAX_RESPONSE_URI_SIZE)
        return std::nullopt;
    return RemotingCall{std::string(method), arguments.list().front(), std::string(responseUri)};
}

std::string encodeAnswer(const Value& answer, const std::string& responseUri) {
    // With the default address "/1" the target is "/1/onResult", which `decodeAnswer` recognises
    // by its end.
    return packetOf(responseUri + ANSWER_SUFFIX, "null", amf3InAmf0(answer));
}

std::string encodeFault(const Value& fault, const std::string& responseUri) {
    return packetOf(responseUri + FAULT_SUFFIX, "null", amf3InAmf0(fault));
}

RemotingOutcome decodeAnswer(std::string_view packet) {
    for (const auto& body : bodiesOf(packet)) {
        if (body.target.ends_with(ANSWER_SUFFIX))
            return {RemotingOutcome::Kind::Answer, body.value};
        if (body.target.ends_with(FAULT_SUFFIX))
            return {RemotingOutcome::Kind::Fault, body.value};
    }
    return {};
}

} // namespace tamblewick
