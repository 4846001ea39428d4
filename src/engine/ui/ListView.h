#pragma once

#include "engine/ui/ListGeometry.h"
#include "engine/ui/ListItem.h"

#include <map>

namespace tamblewick {

/// The half of `DataList` that does not depend on the data: scrolling, selection, and renderers for what is in view.
/// It fills the room that it is given.
class ListView : public Widget {
public:
    static constexpr int NONE = -1;
    static constexpr double PAGE_THROW_SECONDS = 0.35;

    /// The position has changed, by a finger or by a call, or the number of pages has.
    Signal<> scrolled;
    /// The player tapped an item, by index, anywhere but on a button.
    Signal<int> itemTapped;
    /// The player tapped an item that was not the selected one, and now is.
    Signal<int> selectionChanged;

    virtual int count() const = 0;

    int selectedIndex() const { return selected_; }
    /// Reports nothing. An index without an item selects none.
    void setSelectedIndex(int index);

    int pageCount() const { return geometry_.pageCount(); }
    /// The page that the list is moving to by itself, or else the nearest.
    int pageIndex() const { return geometry_.nearestPage(motion_.isRunning() ? destination_ : offset_); }
    double scrollOffset() const { return offset_; }
    /// Whether a finger that came down on the list is still down, dragging it or not.
    bool isTouched() const { return gesture_.has_value(); }
    bool isDragged() const { return gesture_ && gesture_->dragging; }

    // These may be called before the list is laid out. They are ignored while a finger drags it.
    void scrollToPage(int page, double seconds = 0);
    void scrollToIndex(int index, double seconds = 0);

protected:
    explicit ListView(const ListLayout& layout);

    virtual std::shared_ptr<ListItem> makeRenderer() = 0;
    virtual void giveData(ListItem& renderer, int index) = 0;
    /// Clears the selection and has every item in view built anew. The position stays, as far as it can.
    void itemsChanged();

    Size measureContent(Size room) override;
    void arrangeContent(const Rect& area) override;
    void removedFromStage() override;

private:
    struct Gesture {
        int finger = 0;
        Point start;
        double startOffset = 0;
        int startPage = 0;
        /// The item that a release would tap.
        int item = NONE;
        bool dragging = false;
        double lastPosition = 0;
        Milliseconds lastTime = 0;
        /// Of the offset, in units a second.
        double speed = 0;
    };

    struct ScrollRequest {
        bool toPage;
        int target;
        double seconds;
    };

    ListGeometry geometryIn(Size view);
    std::shared_ptr<ListItem> rendererOf(int index);
    void retire(int index);
    void placeRenderers();

    void handleTouch(const Touch& touch);
    void beginGesture(const Touch& touch);
    void followFinger(Point position);
    /// Whether a finger that has moved so far from where it came down has begun to drag this list.
    bool isDrag(Point moved) const;
    void followWheel(double notches);
    void endGesture(std::optional<Point> release);
    int itemAt(Point position) const;
    void comeToRest(const Gesture& gesture);

    void request(ScrollRequest request);
    void moveTo(double offset, double seconds);
    void setOffset(double offset);
    void placeTrack();
    void reportScroll();

    ListLayout listLayout_;
    ListGeometry geometry_;
    Rect view_;
    /// Holds the renderers, and slides behind the view.
    WidgetPtr track_;
    std::map<int, std::shared_ptr<ListItem>> shown_;
    std::vector<std::shared_ptr<ListItem>> spare_;
    std::pair<int, int> placedRange_;
    int selected_ = NONE;
    double offset_ = 0;
    double destination_ = 0;
    Tween motion_;
    std::optional<Gesture> gesture_;
    std::optional<ScrollRequest> request_;
};

} // namespace tamblewick
