/*
 * Answers questions about a picture from the shared data behind the handle, and gives empty values
 * when there is none.
 */
#include "engine/display/Texture.h"

#include "engine/display/TextureData.h"

namespace tamblewick {

const std::string& Texture::name() const {
    // Static, because the method returns a reference.
    static const std::string none;
    return data_ ? data_->name : none;
}

Size Texture::size() const {
    return data_ ? data_->size : Size{};
}

Rect Texture::paintedArea() const {
    return data_ ? data_->area : Rect{};
}

std::optional<Insets> Texture::slice() const {
    return data_ ? data_->slice : std::nullopt;
}

} // namespace tamblewick
