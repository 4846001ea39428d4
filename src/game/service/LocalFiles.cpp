/*
 * Builds the paths of the client's files and reads and writes them, as AMF3 values or, for the
 * language code, as plain text. The data folder comes from the running configuration, while the
 * farm folder is a constant. The language is saved only in the farm folder, which is also the
 * first place searched.
 */
#include "game/service/LocalFiles.h"

#include "engine/core/Files.h"
#include "engine/device/Runtime.h"
#include "engine/remoting/Amf3.h"
#include "game/gameconfig/Configrations.h"

namespace tamblewick {
namespace {

std::string pathOf(const std::string& folder, std::string_view name) {
    return Runtime::instance().services().homeFolder + "/" + folder + "/" + std::string(name);
}

} // namespace

std::string dataFile(std::string_view name) {
    return pathOf(Configrations::instance().file_path, name);
}

std::string farmFile(std::string_view name) {
    return pathOf(Configrations::FARM_FOLDER, name);
}

Value readValueFile(const std::string& path) {
    // A missing file and one that fails to decode both end as a default `Value`, so a caller
    // cannot tell them apart.
    return decodeAmf3(readFile(path).value_or("")).value_or(Value());
}

void writeValueFile(const std::string& path, const Value& value) {
    writeFile(path, encodeAmf3(value));
}

std::string requestedLanguage() {
    // Presence alone decides: the saved text is returned as it stands, with no check that it names
    // a known language. The copy in the data folder is the second choice, and the device's
    // language the last.
    if (const auto saved = readFile(farmFile(Configrations::LANGUAGE_FILE_NAME)))
        return *saved;
    return readFile(dataFile(Configrations::LANGUAGE_FILE_NAME))
        .value_or(Runtime::instance().services().deviceLanguage);
}

void saveLanguage(std::string_view code) {
    writeFile(farmFile(Configrations::LANGUAGE_FILE_NAME), code);
}

} // namespace tamblewick
