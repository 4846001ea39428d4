#pragma once

#include "engine/core/Owner.h"
#include "engine/display/Texture.h"

#include <deque>
#include <map>
#include <set>
#include <string_view>
#include <vector>

namespace tamblewick {

class Graphics;

/// Loads folders of baked assets, and hands out their textures and documents by name. Bitmap fonts are registered
/// under their faces, for the text fields to find.
class AssetStore : public Owner {
public:
    AssetStore(Graphics& graphics, std::string rootFolder) : graphics_(graphics), root_(std::move(rootFolder)) {}

    /// A folder below the root, such as "lan/en".
    void enqueue(const std::string& folder) { folders_.push_back(folder); }
    /// Reports 0 at once, then loads one atlas or font a frame and reports each, the last with exactly 1. A missing or
    /// damaged file or folder throws `FileError`, from here or out of the frame.
    void loadQueue(std::function<void(double ratio)> onProgress);

    /// Empty, and traced, when there is none of that name.
    Texture getTexture(std::string_view name) const;
    bool hasTexture(std::string_view name) const { return textures_.contains(name); }
    /// All whose names begin with the prefix, sorted by name.
    std::vector<Texture> getTextures(std::string_view prefix) const;
    bool hasTextures(std::string_view prefix) const;
    /// The text of a well-formed document, by its file's name without ".xml"; empty when there is none.
    const std::string& getXml(std::string_view name) const;

    /// The names and prefixes that were asked for in vain.
    const std::set<std::string>& missedNames() const { return missed_; }

private:
    void loadNext();
    /// Whether the file came with a picture.
    bool load(const std::string& path);
    void noteMiss(std::string_view name) const;

    Graphics& graphics_;
    std::string root_;
    std::vector<std::string> folders_;
    std::deque<std::string> files_;
    std::size_t fileCount_ = 0;
    std::function<void(double)> onProgress_;
    std::map<std::string, Texture, std::less<>> textures_;
    std::map<std::string, std::string, std::less<>> documents_;
    mutable std::set<std::string> missed_;
};

/// A picture that is compiled in, at `density` pixels a unit. Empty when the bytes are no PNG.
Texture decodeTexture(std::string_view png, double density, std::string name = {});

} // namespace tamblewick
