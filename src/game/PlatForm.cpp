/*
 * Connects the game with the phone's store and social network. A purchase goes from FormBuyGems()
 * to the store, returns through onPurchased() or onPurchaseFailed(), and leaves the store's queue
 * once the server has judged the receipt or the store has reported a failure. A share goes through
 * sharelike(), with a log-in if needed, to openShareDialog(). init() has to run first, for the
 * private handlers use store_ and social_ unchecked, while the public calls that need them test
 * for them.
 */
#include "game/PlatForm.h"

#include "engine/core/Json.h"
#include "engine/core/Trace.h"
#include "game/controller/DialogController.h"
#include "game/controller/GameController.h"
#include "game/gameconfig/Configrations.h"
#include "game/gameconfig/LanguageController.h"
#include "game/service/command/action/UpdateCacheAction.h"
#include "game/service/command/payment/PaymentCommands.h"
#include "game/view/panel/WarnnigTipPanel.h"

#include <algorithm>

namespace tamblewick {
namespace {

/// Takes the prices of the gem packs that the store's answer names. False when something in it is unreadable.
bool takeDetails(const Value& details) {
    bool readable = details.isRecord();
    for (const auto& product : Configrations::products) {
        // A product that the answer leaves out keeps the details it had. One that is there without
        // a text price makes the result false, but the prices of the others are still taken.
        const Value& entry = details[product.id];
        // The amount comes in millionths: 1990000 is stored as 1.99.
        if (entry["price"].isText())
            Configrations::instance().treasureDetails[std::string(product.pack)] = {
                entry["price"].toText(), entry["price_amount_micros"].toNumber() / 1e6,
                entry["price_currency_code"].toText()};
        else if (!entry.isNull())
            readable = false;
    }
    return readable;
}

Value memberOf(const std::string& json, std::string_view key) {
    // Text that does not parse is read as an empty Value, so callers check the member they get and
    // need no error path.
    return parseJson(json).value_or(Value())[key];
}

} // namespace

void PlatForm::init(const Phone& phone, const Keys& keys) {
    PlatForm& self = instance();
    self.store_ = phone.store;
    self.social_ = phone.social;
    self.communityLink_ = keys.communityLink;
    self.store_->init(keys.storePublicKey);
    self.listenToStore();
    // The check reads social_ from the singleton, so the field has to be set by now.
    if (isFacebookSupported())
        self.social_->init(keys.socialAppId, true);
}

void PlatForm::listenToStore() {
    listen(store_->purchasesEnabled, [this] { isPurchaseDisabled_ = false; });
    listen(store_->purchasesDisabled, [this] {
        isPurchaseDisabled_ = true;
        trace("googleplay-Platform2-checkBillingSupported:true");
    });
    listen(store_->purchaseSucceeded, [this](const std::string& json) { onPurchased(json); });
    listen(store_->purchaseFailed, [this] { onPurchaseFailed(); });
    listen(store_->detailsReceived, [this](const std::string& json) { onDetails(json); });
    listen(store_->detailsFailed, [this] { hasDetailsAnswer_ = true; });
}

bool PlatForm::isAvilabale() {
    const PlatForm& self = instance();
    // Purchases count as enabled until the store signals otherwise; a later purchasesEnabled lifts
    // the block again.
    return self.store_ && self.store_->isSupported() && !self.isPurchaseDisabled_;
}

void PlatForm::getProducts() {
    std::vector<std::string> ids;
    for (const auto& product : Configrations::products)
        ids.emplace_back(product.id);
    if (const auto& store = instance().store_)
        store->requestDetails(ids);
}

void PlatForm::onDetails(const std::string& json) {
    // An empty answer is not reported as an error. Even an unreadable one counts as answered, so
    // endPurchase() does not ask again.
    if (!json.empty() && !takeDetails(memberOf(json, "details")))
        UpdateCacheAction{"recived", "try Error"};
    hasDetailsAnswer_ = true;
}

void PlatForm::FormBuyGems(std::string_view id) {
    // The game names a gem pack, but the store knows it by its product id, so the entry is looked
    // up by pack and its id is what gets bought.
    const auto* product = std::ranges::find(Configrations::products, id, &Configrations::Product::pack);
    if (!isAvilabale() || product == std::end(Configrations::products)) {
        UpdateCacheAction{Configrations::ANALYTIC_BUY_NOT_VALIABLE};
        openPanel<WarnnigTipPanel>(getString("warningPay"));
        return;
    }
    PlatForm& self = instance();
    UpdateCacheAction{Configrations::ANALYTIC_BUY};
    // Set before the store is called, so that the id is there even if the answer comes at once.
    // onPurchaseFailed() needs it to clear the queue.
    self.purchaseInProgress_ = product->id;
    self.store_->purchase(self.purchaseInProgress_);
}

void PlatForm::resumePurchases() {
    if (const auto& store = instance().store_)
        store->reportQueue();
}

void PlatForm::onPurchased(const std::string& json) {
    // Before the first login there is nobody to credit: the purchase waits in the store's queue.
    const Value receipt = memberOf(json, "receipt");
    // The store can report the same receipt more than once. Its JSON text is its identity, and one
    // that this run has already sent is not sent again.
    if (!GameController::instance().localPlayer || sentReceipts_.contains(toJson(receipt)))
        return;
    UpdateCacheAction{Configrations::ANALYTIC_BUY_SUC};
    if (receipt.isRecord())
        verify(receipt);
    else
        trace("the store reported a purchase without a receipt");
    endPurchase();
}

// The receipt belongs to the caller and is gone when the server answers, so the outcome callback
// holds its own copies of the text and the product id.
void PlatForm::verify(const Value& receipt) {
    const std::string receiptText = toJson(receipt);
    // Noted before the command goes out, so that a second report in the meantime finds it.
    sentReceipts_.insert(receiptText);
    // The money is gone, so the store keeps the purchase until the server has accepted or refused it.
    const auto onOutcome = guard([this, receiptText, product = receipt["productId"].toText()](bool answered) {
        // Without an answer the purchase stays queued, and resumePurchases() in a later run can
        // bring it back.
        if (answered)
            store_->removeFromQueue(product, receiptText);
    });
    VertifyGooglePayCommand{{{"receipt", receipt}, {"receiptStr", receiptText}},
                            [] { openPanel<WarnnigTipPanel>(getString("buyTip01")); },
                            [] {},
                            onOutcome};
}

void PlatForm::onPurchaseFailed() {
    UpdateCacheAction{Configrations::ANALYTIC_BUY_ERROR};
    // An empty id means that the failure belongs to no purchase started here, so the player is not
    // told.
    if (!purchaseInProgress_.empty())
        openPanel<WarnnigTipPanel>(getString("warningPay01"));
    // This has to come before endPurchase(), which clears the id.
    store_->removeFromQueue(purchaseInProgress_, "");
    endPurchase();
}

void PlatForm::endPurchase() {
    purchaseInProgress_.clear();
    // The end of a purchase is a second chance to get the prices, if the store has neither
    // delivered nor refused them so far.
    if (!hasDetailsAnswer_)
        getProducts();
}

bool PlatForm::isFacebookSupported() {
    const auto& social = instance().social_;
    return social && social->isSupported();
}

void PlatForm::sharelike(Callback call) {
    if (!isFacebookSupported())
        return;
    PlatForm& self = instance();
    // Kept in a field because the log-in and the dialog answer later. A new share replaces a
    // callback that is still waiting.
    self.onShared_ = std::move(call);
    if (self.social_->isLoggedIn())
        return self.openShareDialog();
    self.social_->logIn({}, self.guard([&self](const SocialService::LoginResult& login) {
        // A log-in that failed without an error text still goes on to the dialog; only one with a
        // text ends the share and drops the callback.
        if (login.succeeded || login.error.empty())
            return self.openShareDialog();
        trace("Session opening error:" + login.error);
        self.onShared_ = {};
    }));
}

void PlatForm::openShareDialog() {
    const auto onAnswer = guard([this](const Value& answer) {
        trace(toJson(answer));
        // The field is emptied before the call, so that one answer uses up the callback and the
        // callback may itself start another share.
        const Callback call = std::exchange(onShared_, {});
        if (call && !answer.record().has("cancel") && !answer.record().has("error"))
            call();
    });
    // The web dialog is the fallback and carries the link alone, without the texts.
    if (social_->canPresentShareDialog())
        social_->shareDialog({communityLink_, "Tamblewick", "I'm playing this game!", "An great Farm game ."},
                             onAnswer);
    else
        social_->webDialog("feed", {{"link", communityLink_}}, onAnswer);
}

void PlatForm::submitScore(int) {
    trace("no score");
}

void PlatForm::submitAchieve(const std::string&, int) {
    trace("no achieve");
}

} // namespace tamblewick
