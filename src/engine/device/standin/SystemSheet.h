#pragma once

#include "engine/ui/Panel.h"

namespace tamblewick {

/// A question of the stand-in phone itself, in a neutral look that no application's theme touches. It slides up on the
/// runtime's overlay and takes every touch, and the back key, until it is answered.
class SystemSheet final : public Panel {
public:
    struct Texts {
        std::string service;
        std::string title;
        /// Stands at the end of the title's line.
        std::string figure;
        std::vector<std::string> details;
        std::string notice;
        std::string confirm;
    };
    using AnswerHandler = std::function<void(bool confirmed)>;

    SystemSheet(Texts texts, AnswerHandler onAnswer) : texts_(std::move(texts)), onAnswer_(std::move(onAnswer)) {}

private:
    void initialise() override;
    WidgetPtr makeContent();
    void answer(bool confirmed);

    Texts texts_;
    AnswerHandler onAnswer_;
};

} // namespace tamblewick
