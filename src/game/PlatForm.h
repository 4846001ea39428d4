#pragma once

#include "engine/core/Owner.h"
#include "engine/device/Phone.h"

#include <set>

namespace tamblewick {

/// The one place where the game talks to the phone's store and social network. Until `init`, which the desktop entry
/// never calls, both are unsupported.
class PlatForm : public Owner, public Singleton<PlatForm> {
public:
    /// How the platform's services know the game.
    struct Keys {
        std::string storePublicKey;
        std::string socialAppId;
        std::string communityLink;
    };

    static constexpr int INTERSTITIAL_AD = 2;

    /// Where an advert service would listen for `showAD` and its type. The game has none.
    Signal<int> advertWanted;

    static void init(const Phone& phone, const Keys& keys);

    static bool isAvilabale();
    /// Asks the store for the gem packs' prices, which go to `Configrations::treasureDetails`.
    static void getProducts();
    /// Buys the gem pack of that name. Its gems arrive when the server has verified the receipt.
    static void FormBuyGems(std::string_view id);
    /// Has the purchases verified that were paid for, in this run or an earlier one, and never judged by the server.
    static void resumePurchases();

    static bool isFacebookSupported();
    /// Shares the community page. The callback runs only after a share that was neither cancelled nor failed.
    static void sharelike(Callback call = {});

    static void showAD(int type = 1) { instance().advertWanted.emit(type); }
    static void submitScore(int score);
    static void submitAchieve(const std::string& achieve, int process);

private:
    void listenToStore();
    void onDetails(const std::string& json);
    void onPurchased(const std::string& json);
    void onPurchaseFailed();
    void verify(const Value& receipt);
    void endPurchase();
    void openShareDialog();

    std::shared_ptr<StoreService> store_;
    std::shared_ptr<SocialService> social_;
    std::string communityLink_;
    bool isPurchaseDisabled_ = false;
    bool hasDetailsAnswer_ = false;
    /// The product whose purchase this run has started and the store has not answered.
    std::string purchaseInProgress_;
    /// The texts of the receipts that this run has sent to the server, each once. The server's verdict takes one off
    /// the store's queue; without a verdict it waits there for the next start, so that the server's trouble with one
    /// receipt does not follow the player through every login.
    std::set<std::string> sentReceipts_;
    Callback onShared_;
};

} // namespace tamblewick
