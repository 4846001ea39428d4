#pragma once

#include "game/service/AbstractOperation.h"

#include <deque>

namespace tamblewick {

/// Runs operations one at a time in the order of their coming, the normal ones before the low ones. A high one starts
/// at once and holds nothing up.
class OperationManager : public Owner, public Singleton<OperationManager> {
public:
    using Operation = std::shared_ptr<AbstractOperation>;

    static OperationManager& getInstance() { return instance(); }

    void add(const Operation& operation);
    /// Queues a pending operation anew at its present level.
    void operationLevelChange(const Operation& operation);

    const Operation& currentOperation() const { return current_; }
    bool isIdle() const { return !current_; }

private:
    friend class AbstractOperation;

    void operationEnded(const AbstractOperation& operation);
    void runNext();
    static void start(AbstractOperation& operation);

    Operation current_;
    std::deque<Operation> normal_;
    std::deque<Operation> low_;
    /// Only so that they live until their outcome.
    std::vector<Operation> runningHigh_;
};

} // namespace tamblewick
