/*
 * Sends one signed request and turns whatever comes back into a single outcome. The record is
 * stamped by `setParams` before the operation is committed; when its turn comes, it is signed and
 * sent, and a timer starts. The answer and the timer both lead to `conclude`, where the first one
 * wins. The request counter is shared by all requests and follows the server's when that is ahead.
 */
#include "game/service/RemotingOperation.h"

#include "engine/core/Trace.h"
#include "engine/device/Runtime.h"
#include "engine/remoting/Signature.h"
#include "game/gameconfig/Routes.h"
#include "game/gameconfig/SystemDate.h"
#include "game/service/OperationManager.h"

#include <cmath>

namespace tamblewick {
namespace {

/// Even an answer that comes after its time-out tells the counter and the time.
void readEnvelope(const Value& answer) {
    int& counter = RemotingOperation::Shared::instance().INDEX;
    // The counter is only raised here: at 7, an answer with 5 leaves it and one with 9 sets it to
    // 9.
    if (answer["__index"].toNumber() > counter)
        counter = answer["__index"].toInt();
    if (const double now = answer["__end_time"].toNumber(); now != 0 && std::isfinite(now))
        SystemDate::setSystemTime(now);
}

} // namespace

RemotingOperation::RemotingOperation(const std::string& gateway, ReplyHandler onAnswer, ReplyHandler onFailure)
    : connection_(Runtime::instance().services().http, gateway), onAnswer_(std::move(onAnswer)),
      onFailure_(std::move(onFailure)) {}

void RemotingOperation::setParams(Record params) {
    params_ = std::move(params);
    params_.set("__index", Shared::instance().INDEX);
}

Record RemotingOperation::params() const {
    Record record = params_;
    // Signed over `params_`, which does not hold the signature field itself.
    record.set(SIGNATURE_FIELD, signature(Shared::instance().SIG_KEY, params_));
    return record;
}

void RemotingOperation::begin() {
    const auto concludeInTime = guard([this](const RemotingOutcome& outcome) { conclude(outcome); });
    // The outer handler is guarded by the manager and only the inner one by this operation, so a
    // late answer still updates the counter and the clock. It does so before `conclude`, so the
    // reply handler sees the new values.
    connection_.call(Routes::REMOTE_METHOD, params(),
                     OperationManager::getInstance().guard([concludeInTime](const RemotingOutcome& outcome) {
                         if (outcome.kind == RemotingOutcome::Kind::Answer)
                             readEnvelope(outcome.value);
                         concludeInTime(outcome);
                     }));
    Shared& shared = Shared::instance();
    timeout_ = after(shared.TIMEOUT, [this] { conclude({}); });
    // Raised after sending, so a record stamped from now on gets a higher number; `wrappingAdd`
    // avoids signed overflow at the top of the range.
    shared.INDEX = wrappingAdd(shared.INDEX, 1);
}

void RemotingOperation::conclude(const RemotingOutcome& outcome) {
    if (status() != WORKING)
        return;
    timeout_.cancel();
    const bool answered = outcome.kind == RemotingOutcome::Kind::Answer;
    // An exception must not escape: without the `raise` below, the manager would not hear of the
    // end and its queues would stand still. An empty handler also lands here, as
    // `std::bad_function_call`.
    try {
        (answered ? onAnswer_ : onFailure_)(outcome.value);
    } catch (const std::exception& error) {
        trace("the callback of " + method + " failed: " + error.what());
    }
    // Last, because this starts the next queued operation, which should find the reply already
    // handled.
    raise(answered ? OperationEvent{OperationEvent::FINISHED, outcome.value} : OperationEvent{OperationEvent::ERROR});
}

} // namespace tamblewick
