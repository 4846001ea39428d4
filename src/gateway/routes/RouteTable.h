#pragma once

#include "game/gameconfig/Routes.h"
#include "gateway/account/AccountRecords.h"
#include "gateway/routes/GatewayRequest.h"

namespace tamblewick {

/// A handler gives the route's own fields of the answer.
using RouteTable = std::map<std::string, Record (*)(GatewayRequest&), std::less<>>;

RouteTable profileRoutes();
RouteTable farmActionRoutes();
RouteTable farmRoutes();
RouteTable skillRoutes();
RouteTable rewardRoutes();
RouteTable shopRoutes();
RouteTable factoryRoutes();
RouteTable missionRoutes();
RouteTable friendRoutes();
RouteTable boardRoutes();
RouteTable petRoutes();

// What one area needs of another.

/// Ends a login streak that has been broken or has run its course.
void settleLoginStreak(Account& player, double now);
/// Lets the dog of a helping player search the farm, and gives the fields that tell what came of it.
Record searchWithDog(GatewayRequest& request, Account& host);
/// The timed gem offer, as a login announces it.
Record gemOfferRecord(const GatewayRequest& request);
/// Whether it is one of the objects that only adorn a farm.
bool isDecoration(const ItemSpec& spec);
/// A new object of the player's where the client has placed it, under an id that no decoration or ranch has.
Account::Object placedObject(const Account& player, const RequestFields& fields, const ItemSpec& spec);
/// The fields of a farm that the request's "speed" lists, each at most once. Ids that name none are passed over.
std::vector<Account::Field*> listedFields(const GatewayRequest& request, Account& farm, std::size_t most);

} // namespace tamblewick
