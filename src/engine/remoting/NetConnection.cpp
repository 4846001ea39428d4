/*
 * Posts one encoded call per request and hands the decoded outcome to the handler, which the
 * callback owns; no body gives `Failed`.
 */
#include "engine/remoting/NetConnection.h"

namespace tamblewick {

void NetConnection::call(std::string method, Value argument, Handler handler) {
    http_.post(url_, encodeCall({std::move(method), std::move(argument)}),
               [handler = std::move(handler)](const std::optional<std::string>& body) {
                   handler(body ? decodeAnswer(*body) : RemotingOutcome{});
               });
}

} // namespace tamblewick
