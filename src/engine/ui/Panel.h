#pragma once

#include "engine/ui/Widget.h"

namespace tamblewick {

/// A screen that builds itself once, at the first layout after it was put on the stage. Its content fills it.
class Panel : public Widget {
public:
    Panel();

protected:
    virtual void initialise() = 0;

    void prepare() override;

private:
    bool initialised_ = false;
};

} // namespace tamblewick
