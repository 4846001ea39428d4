/*
 * Puts a Phone together from sandbox services and the settings. The user id is stored under the
 * key by which Marnolt_andriod looks for it, in the shared objects and, if there is one, in the
 * extension.
 */
#include "game/StandInPhone.h"

#include "engine/device/Runtime.h"
#include "engine/device/standin/SandboxSocial.h"
#include "engine/device/standin/SandboxStore.h"
#include "engine/device/standin/StandInStorage.h"
#include "game/Marnolt_andriod.h"
#include "game/gameconfig/Configrations.h"
#include "game/gameconfig/Settings.h"

namespace tamblewick {
namespace {

std::vector<SandboxStore::Product> catalogue() {
    std::vector<SandboxStore::Product> products;
    for (const auto& product : Configrations::products) {
        // Dereferenced unchecked, so every pack in Configrations::products needs its treasure.
        const Treasure& pack = *Configrations::findTreasure(product.pack);
        // A price of 5 is listed as 499.
        products.push_back({std::string(product.id), std::to_string(pack.amount) + " gems", 100 * pack.price - 1});
    }
    return products;
}

} // namespace

Phone standInPhone(const Runtime& runtime, const PhoneSettings& settings) {
    constexpr const char* KEY = Marnolt_andriod::USER_ID_KEY;
    const std::string queueFile =
        runtime.services().homeFolder + "/" + Configrations::FARM_FOLDER + "/sandbox-purchases.json";
    // The id sits under "obj" within the key's record, which is the path that findDeviceId()
    // reads.
    Phone phone{std::make_shared<SandboxStore>(catalogue(), queueFile, settings.store),
                std::make_shared<SandboxSocial>(settings.social),
                std::make_shared<StandInSharedObjects>(Record{{KEY, Record{{"obj", settings.sharedObject}}}})};
    // Without the extension AndroidNativeSetting answers with empty texts, and the search for an
    // id relies on the shared object.
    if (settings.extension)
        phone.extensions[AndroidNativeSetting::EXTENSION_ID] =
            std::make_shared<StandInExtension>(Record{{KEY, settings.extensionValue}}, settings.telephonyId);
    return phone;
}

} // namespace tamblewick
