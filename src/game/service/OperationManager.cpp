/*
 * Queues operations by level and keeps one normal or low one running at a time. Adding to an idle
 * manager starts the operation at once; after that, each ending starts the next. High ones bypass
 * both queues, and their ending does not advance them.
 */
#include "game/service/OperationManager.h"

namespace tamblewick {

void OperationManager::add(const Operation& operation) {
    operation->raise({OperationEvent::ADD_TO_QUEUE});
    if (operation->level() == AbstractOperation::HIGH) {
        runningHigh_.push_back(operation);
        start(*operation);
        return;
    }
    (operation->level() == AbstractOperation::NORMAL ? normal_ : low_).push_back(operation);
    if (!current_)
        runNext();
}

void OperationManager::operationLevelChange(const Operation& operation) {
    // Found in neither queue, it is running or was not committed, so only its level changes.
    if (std::erase(normal_, operation) + std::erase(low_, operation) == 0)
        return;
    operation->raise({OperationEvent::REMOVE_TO_QUEUE});
    add(operation);
}

void OperationManager::operationEnded(const AbstractOperation& operation) {
    std::erase_if(runningHigh_, [&](const Operation& high) { return high.get() == &operation; });
    if (current_.get() == &operation)
        runNext();
}

void OperationManager::runNext() {
    // Cleared first, so that the manager is idle if nothing waits. With a low A and then a normal
    // B waiting, B is taken first.
    current_.reset();
    auto& waiting = normal_.empty() ? low_ : normal_;
    if (waiting.empty())
        return;
    current_ = std::move(waiting.front());
    waiting.pop_front();
    start(*current_);
}

void OperationManager::start(AbstractOperation& operation) {
    // `begin()` runs while the status is still pending, and the event after it sets it to working.
    // An outcome must therefore come later, not from inside `begin()`.
    operation.begin();
    operation.raise({OperationEvent::BEGIN});
}

} // namespace tamblewick
