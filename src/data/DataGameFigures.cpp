// The values the salon's station figures answer by upgrade level, what a
// paying customer's hearts do to its bill, what a service earns, the shop's
// prices and delivery hours: all read with the rules.
#include <algorithm>

#include "data/DataGame.h"
#include "data/RulesStore.h"

namespace data {

const DataGame::StationLevel* DataGame::stationLevel(int level) {
    return level >= 1 && level <= 3 ? &rulesStore().stationLevels[static_cast<size_t>(level - 1)] : nullptr;
}

const DataGame::PaymentRow& DataGame::paymentRow(int hearts) {
    return rulesStore().payments[static_cast<size_t>(std::clamp(hearts, 0, 5))];
}

const DataGame::Prices& DataGame::prices() { return rulesStore().prices; }

const DataGame::DeliveryHours& DataGame::deliveryHours() { return rulesStore().deliveryHours; }

int DataGame::stationsOffered(int salon) {
    return salon >= 1 && salon <= SALONS ? rulesStore().stationsOffered[static_cast<size_t>(salon)] : 0;
}

const DataGame::StationPlace& DataGame::stationPlace(int place) {
    static const StationPlace none{};
    return place >= 1 && place <= STATION_PLACES ? rulesStore().places[static_cast<size_t>(place)] : none;
}

const std::string& DataGame::employeeName(int employee) {
    static const std::string none;
    return employee >= 1 && employee <= 4 ? rulesStore().employeeNames[static_cast<size_t>(employee)] : none;
}

int DataGame::firstPlaceOf(int employee) {
    if (employee < 1) return 0;
    for (int p = 1; p <= STATION_PLACES; ++p)
        if (stationPlace(p).employee == employee) return p;
    return 0;
}

bool DataGame::employeeWorksIn(int employee, int salon) {
    return stationPlace(firstPlaceOf(employee)).firstSalon <= salon;
}

const DataGame::Service& DataGame::service() { return rulesStore().service; }

int DataGame::payment(int salon, int hearts, int bill, int tip) {
    const PaymentRow& row = paymentRow(hearts);
    return bill * (salon == 1 ? row.salon1BillPercent : row.laterBillPercent) / 100 + tip + row.tipChange;
}

}  // namespace data
