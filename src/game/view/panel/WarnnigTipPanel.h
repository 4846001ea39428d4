#pragma once

#include "engine/ui/Panel.h"

namespace tamblewick {

/// A toast: a message near the top of the view that rises, fades and removes itself. Touches pass through it.
class WarnnigTipPanel : public Panel {
public:
    explicit WarnnigTipPanel(std::string str);

    const std::string& message() const { return message_; }

private:
    void initialise() override;

    std::string message_;
};

} // namespace tamblewick
