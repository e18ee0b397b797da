#pragma once

namespace kovrane {

// Lets buttons and the server's replies open the payment, shop, bonus, gift code and announcement popups.
void installCommercePopups();

}  // namespace kovrane
