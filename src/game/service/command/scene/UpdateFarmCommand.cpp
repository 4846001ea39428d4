/*
 * Packs a batch of farm actions into one request, which names the owner and the type once and
 * lists the data of each action in the batch's order.
 */
#include "game/service/command/scene/UpdateFarmCommand.h"

namespace tamblewick {
namespace {

Record fieldsOf(const std::vector<UpdateData>& batch) {
    // On an empty batch `at` throws `std::out_of_range`, so nothing is sent.
    const UpdateData& first = batch.at(0);
    List records;
    for (const UpdateData& action : batch) {
        assert(action.gameuid == first.gameuid && action.type == first.type);
        records.emplace_back(action.data);
    }
    return {{"target_gameuid", first.gameuid}, {"method", first.type}, {"list", records}};
}

} // namespace

UpdateFarmCommand::UpdateFarmCommand(const std::vector<UpdateData>& listdata, AnswerHandler callBack,
                                     Callback errorCall)
    : AbstractCommand(Command::UPDATEFAME, fieldsOf(listdata), std::move(callBack), std::move(errorCall)) {}

} // namespace tamblewick
