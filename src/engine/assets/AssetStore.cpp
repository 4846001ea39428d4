/*
 * Turns queued folders into a list of XML paths and works through it in turns that `after`
 * schedules, each ending once a file brought a picture. What a file holds goes into the texture
 * map, the shared font book or the document map. The getters then search those maps, and a name
 * they miss is traced only the first time.
 */
#include "engine/assets/AssetStore.h"

#include "engine/assets/BakedFiles.h"
#include "engine/core/Files.h"
#include "engine/core/Trace.h"

#include <algorithm>
#include <filesystem>

namespace tamblewick {

void AssetStore::loadQueue(std::function<void(double)> onProgress) {
    for (const std::string& name : std::exchange(folders_, {})) {
        const std::string folder = root_ + "/" + name;
        // A folder that cannot be opened yields no entries rather than an exception, and then
        // counts as empty. The set puts the paths in order, whatever order the directory gives.
        std::set<std::string> found;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            if (entry.path().extension() == ".xml")
                found.insert(entry.path());
        if (found.empty())
            throwBadAsset(folder, "is missing or empty");
        files_.insert(files_.end(), found.begin(), found.end());
    }
    fileCount_ = files_.size();
    onProgress_ = std::move(onProgress);
    after(0, [this] { loadNext(); });
    onProgress_(0);
}

void AssetStore::loadNext() {
    // A document loads in less time than a frame takes to draw, so only a picture ends the turn.
    for (bool hadPicture = false; !files_.empty() && !hadPicture; files_.pop_front())
        hadPicture = load(files_.front());
    // The callback is taken out of the member before it is called with 1, so one that starts the
    // next queue does not lose the new callback.
    if (files_.empty())
        return std::exchange(onProgress_, nullptr)(1);
    after(0, [this] { loadNext(); });
    // With 4 files at first and 1 left this reports 0.75.
    onProgress_(1 - static_cast<double>(files_.size()) / static_cast<double>(fileCount_));
}

bool AssetStore::load(const std::string& path) {
    BakedFile file = readBakedFile(path, graphics_);
    for (const Texture& texture : file.textures)
        textures_.insert_or_assign(texture.name(), texture);
    if (file.font)
        FontBook::instance().add(file.face, file.font);
    // A plain document is never empty, since `readBakedFile` throws on a text without an element.
    if (file.document.empty())
        return true;
    documents_[std::filesystem::path(path).stem()] = std::move(file.document);
    return false;
}

void AssetStore::noteMiss(std::string_view name) const {
    if (missed_.emplace(name).second)
        trace("no asset : " + std::string(name));
}

Texture AssetStore::getTexture(std::string_view name) const {
    if (const auto found = textures_.find(name); found != textures_.end())
        return found->second;
    noteMiss(name);
    return {};
}

std::vector<Texture> AssetStore::getTextures(std::string_view prefix) const {
    std::vector<Texture> found;
    // Names are sorted, so those with a prefix stand together: for "cow_" the walk takes "cow_1"
    // and "cow_2" and stops at "crow".
    for (auto entry = textures_.lower_bound(prefix); entry != textures_.end() && entry->first.starts_with(prefix);
         ++entry)
        found.push_back(entry->second);
    if (found.empty())
        noteMiss(prefix);
    return found;
}

bool AssetStore::hasTextures(std::string_view prefix) const {
    const auto entry = textures_.lower_bound(prefix);
    return entry != textures_.end() && entry->first.starts_with(prefix);
}

const std::string& AssetStore::getXml(std::string_view name) const {
    static const std::string none;
    if (const auto found = documents_.find(name); found != documents_.end())
        return found->second;
    noteMiss(name);
    return none;
}

Texture decodeTexture(std::string_view png, double density, std::string name) {
    const auto page = pageForPng(png);
    if (!page)
        return {};
    // The page is decoded later, so the function keeps its own copy of the bytes that `png` only
    // views.
    page->load = [bytes = std::string(png)](Graphics& graphics) { return graphics.decodePng(bytes, Channels::All); };
    const auto data = std::make_shared<TextureData>();
    data->name = std::move(name);
    // 200 pixels at a density of 2 are 100 units, while the cell below stays in pixels.
    data->size = {page->width / density, page->height / density};
    data->area = {0, 0, data->size.width, data->size.height};
    data->page = page;
    data->cell = {0, 0, page->width, page->height};
    return Texture(data);
}

} // namespace tamblewick
