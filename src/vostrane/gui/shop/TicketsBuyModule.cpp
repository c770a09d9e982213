/*
 * Shows the price of a ticket and buys one through the profile when the button is tapped. The
 * slots must be bound before initialize, which uses both.
 */
#include "vostrane/gui/shop/TicketsBuyModule.h"

#include "ostrel/gui/GUITextContainer.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {

void TicketsBuyModule::bindSlots(Slots& slots) {
    GUIContainer::bindSlots(slots);
    slots.bind("btnTickets", btnTickets);
    slots.bind("txtPrice", txtPrice);
}

void TicketsBuyModule::initialize() {
    const auto ticket = ItemsMgr::getInstance().getItemDesc(ItemsMgr::ITEM_TICKET);
    // If the items hold no ticket, the price is left blank.
    txtPrice->setText(ticket ? std::to_string(ticket->price()) : "");
    btnTickets->addTappedListener({this, [] { MyProfile::getInstance().buyTicket(); }});
}

}  // namespace vostrane
