#pragma once

#include "gateway/account/Account.h"

// An account and its parts in the shapes that the client reads.
namespace tamblewick {

Record accountRecord(const Account& account);
Record summaryRecord(const Account& account);

Record objectRecord(const Account& owner, const Account::Object& object);
Record animalRecord(const Account& owner, const Account::Animal& animal);
Record petRecord(const Account& owner, const Account::Pet& pet);
Record factoryRecord(const Account::Factory& factory);
Record orderRecord(const Account::Order& order);
List missionRecords(const Account& account);

Record itemRecord(const OwnedItem& item, const char* idKey = "id");
List itemRecords(const std::vector<OwnedItem>& items, const char* idKey = "id");

std::string achievementText(const Account& account);
/// When the next login reward is due, and how many days of the streak have been taken.
std::string loginTitle(const Account& account);

} // namespace tamblewick
