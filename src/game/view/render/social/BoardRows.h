#pragma once

#include "engine/ui/DataList.h"
#include "game/model/MessageData.h"
#include "game/service/RequestGuard.h"

namespace tamblewick {

class TextInput;

/// A row of the board's message tab: something written, or for the blank entry the place to write.
class MessageRender : public ItemRenderer<MessageData> {
public:
    /// What the compose row holds. It belongs to the list's entries, since any row may be given the blank entry as the
    /// list scrolls; the list's next set of entries starts a new one.
    struct Draft {
        std::string text;
        RequestGuard sending;
        /// The input of the row that shows it now.
        std::weak_ptr<TextInput> shown;
    };

    explicit MessageRender(std::shared_ptr<Draft> draft) : draft_(std::move(draft)) {}

private:
    WidgetPtr build() override;

    std::shared_ptr<Draft> draft_;
};

/// A row of the board's info tab: what another player did, and the way to befriend them.
class NoticeRender : public ItemRenderer<MessageData> {
public:
    struct Requests {
        RequestGuard deletion;
        RequestGuard friendship;
    };
    /// By entry id. They belong to the board, since a row is given another notice whenever the list changes.
    using RequestsByNotice = std::map<int, Requests>;

    explicit NoticeRender(std::shared_ptr<RequestsByNotice> requests) : requests_(std::move(requests)) {}

private:
    WidgetPtr build() override;
    void befriend();
    void remove();

    std::shared_ptr<RequestsByNotice> requests_;
};

} // namespace tamblewick
