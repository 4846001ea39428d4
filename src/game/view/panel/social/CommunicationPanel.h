#pragma once

#include "engine/ui/DataList.h"
#include "game/view/panel/Dialog.h"
#include "game/view/render/social/BoardRows.h"

namespace tamblewick {

class TabBar;

/// The message board of the farm being shown: what players wrote and, at home, the notices of what they did.
class CommunicationPanel : public Dialog {
public:
    CommunicationPanel();

private:
    enum Tab { MESSAGES, NOTICES };

    WidgetPtr build() override;
    void removedFromStage() override { boardChanges_.cancel(); }
    void fill();

    Ui<TabBar> tabs_;
    Ui<> well_;
    Ui<DataList<MessageData>> messages_;
    Ui<DataList<MessageData>> notices_;
    std::shared_ptr<MessageRender::Draft> draft_ = std::make_shared<MessageRender::Draft>();
    Subscription boardChanges_;
};

} // namespace tamblewick
