#pragma once

#include "engine/core/Owner.h"
#include "engine/core/Value.h"
#include "engine/device/StoreService.h"

namespace tamblewick {

/// A store that asks before each purchase and takes no money. Its queue is a JSON file of receipts.
class SandboxStore final : public StoreService, Owner {
public:
    struct Product {
        std::string id;
        std::string title;
        int cents = 0; ///< of the US dollar
    };

    SandboxStore(std::vector<Product> catalogue, std::string queueFile, bool supported);

    void init(const std::string& publicKey) override;
    bool isSupported() const override { return supported_; }
    void requestDetails(const std::vector<std::string>& productIds) override;
    void purchase(const std::string& productId) override;
    void reportQueue() override;
    void removeFromQueue(const std::string& productId, const std::string& receipt) override;

private:
    const Product* find(const std::string& productId) const;
    void sell(const std::string& productId);
    void report(const Value& receipt);
    void saveQueue() const;

    std::vector<Product> catalogue_;
    std::string queueFile_;
    bool supported_;
    List queue_;
};

} // namespace tamblewick
