/*
 * Draws the pet tabs, pages and skills, and sells pets and upgrades for pet food. A page looks for
 * its kind of pet on the current farm and hands it to the skill tiles; without one they show level
 * 0 and offer no upgrade. Buying and upgrading take the same course: the shared deal guard must be
 * free and the food must suffice, then the command is sent, and the food is taken only when the
 * answer confirms the deal. Skill tiles rebuild after deals, so their levels and prices keep up.
 */
#include "game/view/render/pet/PetRenders.h"

#include "game/Game.h"
#include "game/controller/AnimalController.h"
#include "game/controller/DialogController.h"
#include "game/controller/GameController.h"
#include "game/gameconfig/Configrations.h"
#include "game/model/gameSpec/SpecController.h"
#include "game/service/DealGuard.h"
#include "game/service/command/pet/PetCommands.h"
#include "game/view/FarmScene.h"
#include "game/view/component/Basics.h"
#include "game/view/entity/PetEntity.h"
#include "game/view/panel/shop/BuyItemPanel.h"

namespace tamblewick {
namespace {

constexpr double SKILL_WIDTH = 350;
constexpr double LONE_SKILL_WIDTH = 520;

/// Opens the quick shop for a player who has less.
bool hasPetFood(std::int64_t count) {
    const bool hasEnough = localPlayer().getOwnedItem(Configrations::PET_FOOD_ITEMID).count >= count;
    if (!hasEnough)
        openPanel<BuyItemPanel>(Configrations::PET_FOOD_ITEMID);
    return hasEnough;
}

void payPetFood(std::int64_t count) {
    localPlayer().deleteItem({Configrations::PET_FOOD_ITEMID, static_cast<int>(count)});
}

/// A caption beside a button with a price in pet food.
Ui<> offerRow(std::string caption, std::int64_t cost, Callback action) {
    return row({label(std::move(caption)), priceButton("DogFoodIcon", timesText(cost), std::move(action))}).gap(14);
}

Ui<Picture> animation(const PetSpec& pet, std::string_view motion) {
    const auto clip = std::make_shared<MovieClip>(Game::assets().getTextures(pet.motionPrefix(motion)));
    clip->play();
    return picture(clip).size(150, 124);
}

std::shared_ptr<PetEntity> viewOf(const PetSpec& kind) {
    // Pets are matched by item id and the first match is taken. Null means that the current farm
    // has no pet of this kind.
    for (const auto& pet : GameController::instance().currentFarm->entitiesOf<PetEntity>())
        if (pet->item->item_id == kind.item_id)
            return pet;
    return nullptr;
}

} // namespace

WidgetPtr PetTabRender::build() {
    return stack({picture(data()->name + "Icon").fill()}).padding(13);
}

void PetTabRender::showSelected(bool selected) {
    setBackground(textureNamed(selected ? Skins::GREEN_TILE : Skins::TILE));
    setFilter(selected ? Filter::glow(Colours::GLOW) : Filter::none());
}

WidgetPtr PetPanelRender::build() {
    const PetSpec& pet = *data();
    const auto animations = row({animation(pet, "LDown"), animation(pet, "Eat"), animation(pet, "Stand")}).gap(36);
    const auto looks =
        framed(Skins::PADDOCK, column({label(pet.cname(), TextSize::TITLE), spacer(), animations}).gap(0).fill());
    const auto price = offerRow(getString("buy") + " " + getString("cost") + ":", pet.petCost, [this] { buy(); });
    return column(
        {looks.padding({14, 14, 14, 10}).fill().grow(), skillRow(), when(!localPlayer().hasPet(pet.item_id), price)});
}

WidgetPtr PetPanelRender::skillRow() const {
    // This asks for a pet on the current farm, whereas the price in build depends on what the
    // local player owns.
    const auto entity = viewOf(*data());
    std::vector<PetSkill> skills;
    for (const OwnedItem& skill : parseItemList(data()->skills))
        skills.push_back({skill.itemid, entity});
    // A lone skill gets the wider tile of 520; otherwise the tiles are 350 wide and the strip is
    // paged.
    const auto layout = ListLayout::strip(skills.size() == 1 ? LONE_SKILL_WIDTH : SKILL_WIDTH).paged();
    // The strip is higher when there is a pet, 226 against 170, because its tiles may then carry
    // an upgrade row.
    return listOf<PetSkillRender>(layout, std::move(skills)).grow(0).alignX(Align::Centre).height(entity ? 226 : 170);
}

void PetPanelRender::buy() {
    const int cost = data()->petCost;
    // The food test comes last because it opens the shop when food is short, which must not happen
    // while another deal is running.
    if (DealGuard::instance().isBusy() || !hasPetFood(cost))
        return;
    CreatPetCommand{data()->item_id, DealGuard::instance().until([cost](const Value& record) {
                        // When adoptPet does not accept the record, no food is taken and the
                        // dialogs stay open.
                        if (!AnimalController::adoptPet(record))
                            return;
                        payPetFood(cost);
                        GameController::instance().closeDialogs();
                    })};
}

PetSkillRender::PetSkillRender() {
    setBackground(textureNamed(Skins::TILE));
    // The tile registers when it is made, so a deal may end before it has been given a skill, and
    // build would then have no data to read.
    DealGuard::instance().redrawAfterDeals(*this, [this] {
        if (hasData())
            rebuild();
    });
}

WidgetPtr PetSkillRender::build() {
    const auto& [id, entity] = data();
    const auto* skill = SpecController::instance().getItemSpec<PetSkillSpec>(id);
    // An id without a spec leaves the tile without content.
    if (!skill)
        return nullptr;
    const int level = entity ? entity->petItem().getSkillLevel(id) : 0;
    // Each level costs one upgradecost more than the last: at 20 a step, going from level 0 costs
    // 20 and from level 2 costs 60. Widening the level first makes the multiplication 64-bit.
    const std::int64_t cost = skill->upgradecost * (std::int64_t{level} + 1);

    const auto heading = column({label(skill->cname(), TextSize::BODY, Colours::LEAF),
                                 label(getString("level") + ":" + std::to_string(level), TextSize::SMALL)});
    return column({row({icon(skill->name + "Icon", 68), heading.gap(0).alignItems(Align::Start)}).gap(12),
                   label(getString(skill->name + "Detail"), TextSize::SMALL).wrapped().grow(),
                   when(entity && level < skill->maxLevel,
                        offerRow(
                            getString("upgrade"), cost, [this, cost] { upgrade(cost); }))})
        .gap(4)
        .padding({16, 12, 16, 16});
}

void PetSkillRender::upgrade(std::int64_t cost) {
    // A price of zero or less sends nothing. As in buy, the food test stands last because it may
    // open the shop.
    if (cost <= 0 || DealGuard::instance().isBusy() || !hasPetFood(cost))
        return;
    // The entity is not null here, because build offers the upgrade only when there is one. The
    // ids are copied since the tile may be gone or hold another skill when the answer comes.
    const std::string petId = data().entity->item->item_id;
    const std::string skillId = data().skill_id;
    // The answer is the pet's whole skillLevel text and replaces the old one. An empty answer
    // means no upgrade, so neither the food nor the level changes.
    const auto raise = [petId, skillId, cost](const std::string& levels) {
        if (levels.empty())
            return;
        payPetFood(cost);
        // The pet is looked up again by its id, so the callback does not rely on the entity that
        // was on view at the tap.
        if (PetItem* pet = localPlayer().getPet(petId))
            pet->skillLevel = levels;
        if (skillId == PetItem::NO_ADVERTS_SKILL)
            Configrations::instance().AD_BANNER = true;
    };
    UpgradePetSkill{petId, skillId, DealGuard::instance().until(raise)};
}

} // namespace tamblewick
