#pragma once

#include "engine/remoting/NetConnection.h"
#include "game/service/AbstractOperation.h"

namespace tamblewick {

/// One signed request to the game server, with exactly one outcome: an answer, a fault, a failed connection or the
/// time-out, whichever comes first.
class RemotingOperation final : public AbstractOperation {
public:
    /// Receives the answer, the fault record or nothing.
    using ReplyHandler = std::function<void(const Value&)>;

    /// What all the requests of a run share.
    struct Shared : Singleton<Shared> {
        Milliseconds TIMEOUT = 120000;
        std::string SIG_KEY;
        int INDEX = 0; ///< the request counter
    };

    RemotingOperation(const std::string& gateway, ReplyHandler onAnswer, ReplyHandler onFailure);

    /// The route, for traces.
    std::string method;

    /// Stamps the record with the request counter as it stands now.
    void setParams(Record params);
    /// The record with its signature.
    Record params() const;

private:
    void begin() override;
    void conclude(const RemotingOutcome& outcome);

    NetConnection connection_;
    ReplyHandler onAnswer_;
    ReplyHandler onFailure_;
    Record params_;
    Timer timeout_;
};

} // namespace tamblewick
