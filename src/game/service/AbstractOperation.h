#pragma once

#include "engine/core/Owner.h"
#include "game/service/OperationEvent.h"

namespace tamblewick {

/// A piece of work that waits its turn in the `OperationManager`. Always made by `make_shared`.
class AbstractOperation : public Owner, public std::enable_shared_from_this<AbstractOperation> {
public:
    using Handler = std::function<void(const OperationEvent&)>;

    static constexpr int HIGH = 3, NORMAL = 2, LOW = 1;
    static constexpr std::string_view WAITING = "waiting", PENDING = "pending", WORKING = "working";

    explicit AbstractOperation(Handler onFinished = {}, Handler onError = {});

    /// The status follows an event after its listeners have run.
    Signal<OperationEvent> events;

    std::string_view status() const { return status_; }
    int level() const { return level_; }

    /// Hands a waiting operation to the manager.
    void commit();
    void moveToHigh() { setLevel(HIGH); }
    void moveToNormal() { setLevel(NORMAL); }
    void moveToLow() { setLevel(LOW); }

protected:
    /// Starts the work, which later raises `FINISHED` or `ERROR`, once.
    virtual void begin() = 0;
    void raise(const OperationEvent& event);
    std::shared_ptr<const void> keepAlive() const override { return weak_from_this().lock(); }

private:
    friend class OperationManager;

    void setLevel(int level);

    std::string_view status_ = WAITING;
    int level_ = NORMAL;
};

} // namespace tamblewick
