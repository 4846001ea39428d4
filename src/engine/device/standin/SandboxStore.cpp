/*
 * Sells from a fixed catalogue and keeps the receipts in a queue that is mirrored in a JSON file.
 * A purchase goes from the sheet to `sell`, which queues the receipt, saves the file and then
 * reports success through the signal. The receipt stays until `removeFromQueue` is given its text,
 * so a later run can have it reported again by `reportQueue`. Outcomes that need no answer from
 * the player are deferred with `after`, which keeps signals out of the caller's own call.
 */
#include "engine/device/standin/SandboxStore.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/device/Runtime.h"
#include "engine/device/standin/SystemSheet.h"

#include <algorithm>
#include <fmt/core.h>

namespace tamblewick {
namespace {

// Cents are padded to two digits: 499 gives "$4.99" and 1205 gives "$12.05".
std::string priceText(int cents) {
    return fmt::format("${}.{:02}", cents / 100, cents % 100);
}

std::string randomDigits() {
    return fmt::format("{:09}", Random::instance().index(1'000'000'000));
}

} // namespace

// A missing file is read as empty text, and text that does not parse as an empty value. `queue_`
// must stay declared after `queueFile_`, because its initialiser reads that member.
SandboxStore::SandboxStore(std::vector<Product> catalogue, std::string queueFile, bool supported)
    : catalogue_(std::move(catalogue)), queueFile_(std::move(queueFile)), supported_(supported),
      queue_(parseJson(readFile(queueFile_).value_or("")).value_or(Value()).list()) {
    // Keeps the queue to records only, which `removeFromQueue` relies on.
    std::erase_if(queue_, [](const Value& receipt) { return !receipt.isRecord(); });
}

void SandboxStore::init(const std::string&) {
    after(0, [this] { (supported_ ? purchasesEnabled : purchasesDisabled).emit(); });
}

void SandboxStore::requestDetails(const std::vector<std::string>& productIds) {
    Record details;
    // Unknown ids are left out without failing the request. A cent is 10,000 micros, so 499 cents
    // become 4,990,000.
    for (const auto& id : productIds)
        if (const Product* product = find(id))
            details.set(id, Record{{"price", priceText(product->cents)},
                                   {"price_amount_micros", product->cents * 10000.0},
                                   {"price_currency_code", "USD"}});
    after(0, [this, details] {
        if (supported_)
            detailsReceived.emit(toJson(Record{{"details", details}}));
        else
            detailsFailed.emit();
    });
}

void SandboxStore::purchase(const std::string& productId) {
    const Product* product = find(productId);
    // Fails without showing a sheet, and deferred like the other answers.
    if (!product || !supported_) {
        after(0, [this] { purchaseFailed.emit(); });
        return;
    }
    const SystemSheet::Texts texts{.service = "Store",
                                   .title = product->title,
                                   .figure = priceText(product->cents),
                                   .details = {"In-app purchase", product->id},
                                   .notice = "This is a test purchase. No money is taken.",
                                   .confirm = "Buy"};
    const auto onAnswer = [this, productId](bool confirmed) {
        if (confirmed)
            sell(productId);
        else
            purchaseFailed.emit();
    };
    // The sheet lives on the runtime's overlay and not in the store, so the callback, which uses
    // `this`, is passed through `guard`.
    Runtime::instance().overlay().add<SystemSheet>(texts, guard(onAnswer));
}

void SandboxStore::reportQueue() {
    after(0, [this] {
        // Walks a copy, because a listener may call `removeFromQueue` during the report and change
        // `queue_`.
        for (const Value& receipt : List(queue_))
            report(receipt);
    });
}

void SandboxStore::removeFromQueue(const std::string&, const std::string& receipt) {
    // Receipts are matched by their parsed value, so the product id is not needed and the text's
    // spacing does not matter. Text that does not parse becomes an empty value, which equals no
    // record; nothing is erased and the file is not written.
    if (std::erase(queue_, parseJson(receipt).value_or(Value())) > 0)
        saveQueue();
}

// Null for an unknown id. The pointer leads into `catalogue_`, which must not be changed while it
// is in use.
const SandboxStore::Product* SandboxStore::find(const std::string& productId) const {
    const auto found = std::ranges::find(catalogue_, productId, &Product::id);
    return found == catalogue_.end() ? nullptr : &*found;
}

void SandboxStore::sell(const std::string& productId) {
    const Milliseconds now = Runtime::instance().services().clock.calendarTime();
    const Value receipt = Record{{"orderId", fmt::format("SANDBOX.{}.{}", now, randomDigits())},
                                 {"productId", productId},
                                 {"purchaseTime", static_cast<double>(now)},
                                 {"purchaseToken", "sandbox-" + randomDigits()}};
    // Queued and saved before the report: a listener can then remove the receipt at once, and if
    // the run ends during the report the file still has it.
    queue_.push_back(receipt);
    saveQueue();
    report(receipt);
}

void SandboxStore::report(const Value& receipt) {
    purchaseSucceeded.emit(toJson(Record{{"receipt", receipt}}));
}

void SandboxStore::saveQueue() const {
    writeFile(queueFile_, toJson(queue_));
}

} // namespace tamblewick
