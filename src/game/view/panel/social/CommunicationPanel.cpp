#include "game/view/panel/social/CommunicationPanel.h"

#include "game/controller/GameController.h"
#include "game/gameconfig/Configrations.h"
#include "game/view/component/Inputs.h"

#include <algorithm>

namespace tamblewick {
namespace {

/// The newest first, after the blank entry that stands for the compose row.
std::vector<MessageData> messagesOf(std::vector<MessageData> board) {
    std::erase_if(board, [](const MessageData& entry) {
        return entry.type != Configrations::MESSTYPE_MES && entry.type != Configrations::MESSTYPE_ROBBER;
    });
    // Of entries from one second, the one that was added last is the newest.
    std::ranges::stable_sort(board, {}, &MessageData::sortTime);
    board.emplace_back();
    return {board.rbegin(), board.rend()};
}

std::vector<MessageData> noticesOf(std::vector<MessageData> board) {
    std::erase_if(board, [](const MessageData& entry) { return entry.type == Configrations::MESSTYPE_MES; });
    return board;
}

} // namespace

CommunicationPanel::CommunicationPanel() : Dialog({.title = getString("board"), .share = {0.9, 0.9}}) {}

WidgetPtr CommunicationPanel::build() {
    std::vector<std::string> captions{getString("message")};
    if (GameController::instance().isHomeModel())
        captions.push_back(getString("info"));
    tabs_ = tabBar(captions, [this](int) { fill(); });
    well_ = framed(Skins::WELL, nullptr);
    messages_ = listOf<MessageRender>(ListLayout::rows(108), {}, draft_);
    notices_ = listOf<NoticeRender>(ListLayout::rows(120), {}, std::make_shared<NoticeRender::RequestsByNotice>());
    boardChanges_ = listen(currentPlayer().events.MESSAGE_CHANGE, [this] { fill(); });
    fill();
    return tabbed(tabs_, well_);
}

void CommunicationPanel::fill() {
    const auto& board = currentPlayer().user_mes_vec;
    const bool showsMessages = tabs_->selectedIndex() == MESSAGES;
    const auto& list = showsMessages ? messages_ : notices_;
    // What was typed and not yet answered is lost with the rows that held it.
    *draft_ = {};
    list->setItems(showsMessages ? messagesOf(board) : noticesOf(board));
    well_->setContent(list);
}

} // namespace tamblewick
