#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <optional>
#include <string>

namespace tamblewick {

struct TextureData;

/// A cheap handle on a picture, measured in units whatever its pixel density. The empty texture draws nothing.
class Texture {
public:
    Texture() = default;
    explicit Texture(std::shared_ptr<TextureData> data) : data_(std::move(data)) {}

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Texture&) const = default;

    const std::string& name() const;
    Size size() const;
    double width() const { return size().width; }
    double height() const { return size().height; }
    /// The part of the picture within its transparent margins.
    Rect paintedArea() const;
    /// The borders that do not stretch, when the picture is meant to be nine-sliced.
    std::optional<Insets> slice() const;

    /// For the engine's own drawing.
    TextureData* data() const { return data_.get(); }

private:
    std::shared_ptr<TextureData> data_;
};

} // namespace tamblewick
