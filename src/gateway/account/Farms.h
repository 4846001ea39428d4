#pragma once

#include "gateway/account/Account.h"

// The farms that the gateway lays out itself.
namespace tamblewick {

class SpecController;

/// A new player's account, on whose farm the whole tutorial can be played.
Account starterAccount(const SpecController& specs, std::string gameuid, std::string uid, double now);

/// The neighbours "1" and "2" and the strangers "3" to "8". Only "2" has a guard dog.
std::vector<Account> builtInAccounts(const SpecController& specs, double now);

/// Does the chores that a built-in farmer would have done by now, so that most of the farm is always growing.
void tendFarm(Account& account, const SpecController& specs, double now);

} // namespace tamblewick
