/*
 * Checks the fields that a client sends and gives the route handlers the account operations they
 * share. The readers throw a Refusal before a bad value can reach a handler. Accounts fetched
 * through other() collect in others_, and save() writes them after the player once the handler has
 * returned.
 */
#include "gateway/routes/GatewayRequest.h"

#include "engine/core/Text.h"

namespace tamblewick {
namespace {

void expectField(bool isSound, std::string_view key) {
    if (!isSound)
        throw Refusal("\"" + std::string(key) + "\" is missing or out of range");
}

} // namespace

int RequestFields::whole(std::string_view key, int least, int most) const {
    const Value& value = record_[key];
    const int number = value.toInt();
    // Comparing the integer with the original number turns away fractions: 2.5 equals no int.
    expectField(value.isNumber() && number == value.toNumber() && number >= least && number <= most, key);
    return number;
}

std::string RequestFields::text(std::string_view key, std::size_t longest) const {
    auto text = record_[key].toText();
    const auto characters = toCodePoints(text);
    // Length counts code points, not bytes, and bytes that do not survive decoding and encoding
    // again are refused.
    expectField(record_[key].isText() && characters.size() <= longest && toUtf8(characters) == text, key);
    return text;
}

const List& RequestFields::list(std::string_view key, std::size_t longest) const {
    const Value& value = record_[key];
    expectField(value.isList() && value.list().size() <= longest, key);
    return value.list();
}

GatewayRequest::GatewayRequest(Value fields, Account& player, AccountStore& store, const SpecController& specs,
                               Random& random, double now)
    : RequestFields(std::move(fields)), player(player), store(store), specs(specs), random(random), now(now) {}

Account& GatewayRequest::other(const std::string& gameuid) {
    // The player's own account would otherwise exist twice, and save() would overwrite one copy
    // with the other.
    refuseUnless(gameuid != player.gameuid, "that needs another player");
    if (!others_.contains(gameuid)) {
        auto account = store.find(gameuid);
        refuseUnless(account.has_value(), "there is no such player");
        others_[gameuid] = std::move(*account);
    }
    return others_[gameuid];
}

void GatewayRequest::save() {
    store.save(player);
    for (const auto& [gameuid, account] : others_)
        store.save(account);
}

const ItemSpec& GatewayRequest::goods(std::string_view id) const {
    const auto& item = spec(id);
    refuseUnless(item.group_id == "Crop" || item.group_id == "Item", "that is not kept in the inventory");
    return item;
}

void GatewayRequest::pay(double coins, double gems) {
    const bool inCoins =
        whole("method", Configrations::METHOD_COIN, Configrations::METHOD_MONEY) == Configrations::METHOD_COIN;
    const double price = inCoins ? coins : gems;
    refuseUnless(price > 0 && price == toInt(price), "that is not on offer");
    player.spend({inCoins ? "coin" : "gem", toInt(price)});
}

void GatewayRequest::payToUnlock(const ItemSpec& row) {
    // Below the row's level the coin price becomes 0, which pay() refuses, while the gem price
    // stands.
    pay(player.level() >= row.level ? row.coinPrice : 0, row.gemPrice);
}

void GatewayRequest::buyExtension(int firstId, int& stepsBought) {
    // With firstId 100 and two steps bought, this sells row 103.
    payToUnlock(spec<ExtendSpec>(std::to_string(firstId + stepsBought + 1)));
    ++stepsBought;
}

} // namespace tamblewick
