#pragma once

#include "engine/core/Signal.h"

#include <string>
#include <vector>

namespace tamblewick {

/// The in-app purchases of a phone's store. It answers through its signals, never from within a call.
class StoreService {
public:
    virtual ~StoreService() = default;

    Signal<> purchasesEnabled;
    Signal<> purchasesDisabled;
    /// JSON: `{"receipt": {"orderId", "productId", "purchaseTime", "purchaseToken"}}`.
    Signal<std::string> purchaseSucceeded;
    /// Also when the player cancels.
    Signal<> purchaseFailed;
    /// JSON: `{"details": {product id: {"price", "price_amount_micros", "price_currency_code"}}}`.
    Signal<std::string> detailsReceived;
    Signal<> detailsFailed;

    virtual void init(const std::string& publicKey) = 0;
    virtual bool isSupported() const = 0;
    virtual void requestDetails(const std::vector<std::string>& productIds) = 0;

    /// Shows the store's own screens. A paid purchase joins a queue that outlasts the run.
    virtual void purchase(const std::string& productId) = 0;
    /// Reports every purchase of the queue as succeeded once more.
    virtual void reportQueue() = 0;
    /// The purchase has been dealt with. A paid one leaves the queue only by the JSON text of its receipt.
    virtual void removeFromQueue(const std::string& productId, const std::string& receipt) = 0;
};

} // namespace tamblewick
