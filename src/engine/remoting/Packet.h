#pragma once

#include "engine/core/Value.h"

#include <optional>

// The remoting packets that travel as the bodies of an HTTP request and its response.
namespace tamblewick {

inline constexpr const char* AMF_CONTENT_TYPE = "application/x-amf";
inline constexpr std::size_t MAX_PACKET_SIZE = 4 << 20;

/// One call of a remote method with its one argument.
struct RemotingCall {
    std::string method;
    Value argument;
    /// The address that the caller expects the outcome at. A connection makes one call, so ours is always the first.
    std::string responseUri = "/1";
};

/// How a call ended: with the server's answer, with its fault, or without a sound word from it.
struct RemotingOutcome {
    enum class Kind { Answer, Fault, Failed };

    Kind kind = Kind::Failed;
    /// The answer or the fault record; nothing when the call failed.
    Value value;
};

std::string encodeCall(const RemotingCall& call);
/// Nothing unless the packet holds one sound call with one argument.
std::optional<RemotingCall> decodeCall(std::string_view packet);

std::string encodeAnswer(const Value& answer, const std::string& responseUri = "/1");
std::string encodeFault(const Value& fault, const std::string& responseUri = "/1");
/// `Failed` when the packet is damaged or holds neither an answer nor a fault.
RemotingOutcome decodeAnswer(std::string_view packet);

} // namespace tamblewick
