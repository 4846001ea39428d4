/*
 * Starts the game on a phone: it connects the platform's services, settles the user id and then
 * runs the shared start-up. The id comes from the saved file if that is usable, otherwise from the
 * device, and is then saved for later starts.
 */
#include "game/Marnolt_andriod.h"

#include "engine/core/Files.h"
#include "engine/core/Numbers.h"
#include "engine/device/Runtime.h"
#include "game/controller/GameController.h"
#include "game/gameconfig/Configrations.h"
#include "game/gameconfig/Settings.h"
#include "game/service/LocalFiles.h"

namespace tamblewick {
namespace {

/// A blank text reads as 0 too. A text that is no number at all is a good id.
bool isUsableId(const std::string& candidate) {
    // So "0" is refused, while "T1700", the shape of the last-resort id, passes.
    return toNumber(candidate) != 0;
}

} // namespace

Marnolt_andriod::Marnolt_andriod(Runtime& runtime, const Settings& settings, Phone phone)
    : FarmFramework(runtime, settings),
      phone_(std::move(phone)), keys_{settings.storePublicKey, settings.socialAppId, settings.communityLink} {
    Configrations::instance().PLATFORM = "Andriod";
}

void Marnolt_andriod::setPlatform() {
    setBackGround();
    PlatForm::init(phone_, keys_);
    GameController::instance().userID = getUserNewId();
    Configrations::instance().file_path = "marnolt_andriod";
    // This comes last, so that the services, the user id and file_path are set before the display
    // root is created.
    init();
}

std::string Marnolt_andriod::getUserNewId() const {
    const std::string path = farmFile(Configrations::USER_FILE_NAME);
    const auto saved = readFile(path);
    // A file that exists but gives no content could not be read. A missing file, or one with an
    // unusable id, goes on to the device's id and is written anew.
    if (!saved && fileExists(path))
        throw FileError("The file " + path + " holds the key to your farm and cannot be read. Check its permissions.");
    if (saved && isUsableId(*saved))
        return *saved;
    std::string id = findDeviceId();
    writeFile(path, id);
    return id;
}

std::string Marnolt_andriod::findDeviceId() const {
    const AndroidNativeSetting& extension = AndroidNativeSetting::getInstance();
    std::string id = extension.getValue(USER_ID_KEY);
    if (!isUsableId(id))
        id = phone_.sharedObjects->data(USER_ID_KEY, "/")["obj"].toText();
    if (!isUsableId(id))
        id = extension.getTelephonyId();
    // The "T" keeps this id from reading as a number, so it stays usable when the file is read at
    // the next start.
    if (!isUsableId(id))
        id = "T" + std::to_string(Runtime::instance().services().clock.calendarTime());
    return id;
}

} // namespace tamblewick
