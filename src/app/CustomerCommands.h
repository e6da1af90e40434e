#pragma once
// The automation protocol's view of the salon day's customers:
//   {"cmd":"customers"}  reply customers: the customers now in the salon, in
//                        order of arrival, each {path, class, fields} with
//                        its fields by their code names (as inspect gives)
#include "app/CommandRegistry.h"

namespace app {

class Application;

void registerCustomerCommands(Application& app, CommandRegistry& registry = CommandRegistry::instance());

}  // namespace app
