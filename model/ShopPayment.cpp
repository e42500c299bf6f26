/*
 * Charges by adding the negated price, and undoes that by adding the same price when the callback
 * returns false.
 */
#include "model/ShopPayment.h"

#include "model/Props.h"

bool payThenGive(PropsType currency, int price, const std::function<bool()>& give) {
    if (!Props::changeNumOfProps(currency, -price, true)) return false;
    if (give()) return true;
    Props::changeNumOfProps(currency, price, true);
    return false;
}
