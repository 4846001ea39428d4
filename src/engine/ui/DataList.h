#pragma once

#include "engine/ui/ListView.h"
#include "engine/ui/Ui.h"

namespace tamblewick {

/// Shows one item of a `DataList`. The list gives it another item whenever it likes, and clears its content in between.
template <class Data>
class ItemRenderer : public ListItem {
public:
    using Item = Data;

    bool hasData() const { return data_.has_value(); }
    const Data& data() const { return *data_; }
    void setData(Data data) {
        data_ = std::move(data);
        rebuild();
    }

protected:
    /// The content for `data()`, which fills the item's box.
    virtual WidgetPtr build() = 0;

    void rebuild() {
        setContent(build());
        showSelected(isSelected());
    }

private:
    std::optional<Data> data_;
};

/// A scrolling list of typed items, each shown by a renderer while it is in view.
template <class Data>
class DataList : public ListView {
public:
    using RendererFactory = std::function<std::shared_ptr<ItemRenderer<Data>>()>;

    DataList(const ListLayout& layout, RendererFactory factory, std::vector<Data> items = {})
        : ListView(layout), factory_(std::move(factory)), items_(std::move(items)) {}

    const std::vector<Data>& items() const { return items_; }
    const Data& item(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    int count() const override { return static_cast<int>(items_.size()); }

    /// Clears the selection and builds every item in view anew. The position stays, as far as it can.
    void setItems(std::vector<Data> items) {
        items_ = std::move(items);
        itemsChanged();
    }

private:
    std::shared_ptr<ListItem> makeRenderer() override { return factory_(); }
    void giveData(ListItem& renderer, int index) override {
        static_cast<ItemRenderer<Data>&>(renderer).setData(item(index));
    }

    RendererFactory factory_;
    std::vector<Data> items_;
};

/// A list whose renderers are of the class `Render`, each constructed from copies of the further arguments.
template <class Render, class... Arguments>
Ui<DataList<typename Render::Item>> listOf(const ListLayout& layout, std::vector<typename Render::Item> items = {},
                                           Arguments... arguments) {
    return make<DataList<typename Render::Item>>(
        layout, [=] { return std::make_shared<Render>(arguments...); }, std::move(items));
}

} // namespace tamblewick
