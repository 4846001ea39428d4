#pragma once

#include "engine/core/Current.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Signal.h"
#include "game/service/RequestGuard.h"

namespace tamblewick {

class DisplayObject;

/// Lets the player make one deal at a time: a purchase, a sale, an upgrade, a mission handed in. The client books a
/// deal on the terms that its dialog showed, and those are out of date in a dialog opened while another deal is
/// unanswered. So that dialog sends nothing until the answer, and then looks at its terms again.
class DealGuard : public Singleton<DealGuard> {
public:
    bool isBusy() const { return request_.isBusy(); }

    /// Busy from now until the callback that this gives is called.
    template <class Handler>
    auto until(Handler onSuccess) {
        return request_.until([onSuccess = std::move(onSuccess)](const auto&... arguments) {
            onSuccess(arguments...);
            instance().settled_.emit();
        });
    }

    /// Has a view redraw its terms whenever a deal is booked while it is on the stage.
    void redrawAfterDeals(DisplayObject& view, Callback redraw);

private:
    /// After a failed deal the books are in doubt, so it stays busy until a login has brought new ones: even once the
    /// game has offered to quit, unless the server refused the deal.
    RequestGuard request_{RequestGuard::AfterFailure::UntilLogin};
    Signal<> settled_;
};

} // namespace tamblewick
