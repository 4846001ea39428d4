/*
 * Carries an operation through its statuses by way of the events it raises. Committing hands it to
 * the manager, which raises the queue and begin events on it; the operation's own outcome then
 * raises the last one. That outcome puts the status back to waiting and tells the manager to move
 * on.
 */
#include "game/service/AbstractOperation.h"

#include "game/service/OperationManager.h"

namespace tamblewick {

AbstractOperation::AbstractOperation(Handler onFinished, Handler onError) {
    listen(events, [onFinished = std::move(onFinished), onError = std::move(onError)](const OperationEvent& event) {
        if (event.type == OperationEvent::FINISHED && onFinished)
            onFinished(event);
        if (event.type == OperationEvent::ERROR && onError)
            onError(event);
    });
}

void AbstractOperation::commit() {
    assert(status_ != WORKING);
    // A pending operation is already queued, so committing it again does nothing.
    if (status_ == WAITING)
        OperationManager::getInstance().add(shared_from_this());
}

void AbstractOperation::raise(const OperationEvent& event) {
    // A listener or the manager may let go of the last other reference, and members are still used
    // after that.
    const auto alive = shared_from_this();
    events.emit(event);
    if (event.type == OperationEvent::ADD_TO_QUEUE)
        status_ = PENDING;
    else if (event.type == OperationEvent::BEGIN)
        status_ = WORKING;
    else if (event.type != OperationEvent::LEVEL_CHANGE)
        status_ = WAITING;
    // Comes after the status change, so the manager starts the next operation only when this one
    // no longer counts as working.
    if (event.type == OperationEvent::FINISHED || event.type == OperationEvent::ERROR)
        OperationManager::getInstance().operationEnded(*this);
}

void AbstractOperation::setLevel(int level) {
    if (level == level_)
        return;
    // Initializers run in order, so `exchange` stores the new level and yields the old one before
    // the event goes out; listeners already see the new `level()`.
    raise({.type = OperationEvent::LEVEL_CHANGE, .oldLevel = std::exchange(level_, level), .newLevel = level});
    OperationManager::getInstance().operationLevelChange(shared_from_this());
}

} // namespace tamblewick
