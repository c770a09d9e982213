/*
 * Holds the tractor apart from the tools, whose position in the list is their step number. The
 * questions about a step's machines go through `required`, which matches the names listed by the
 * step with the machines owned. Purchases find their machine through `vehicleOf` and change only
 * its upgrade. There are no tools until `initialize` has run.
 */
#include "vostrane/model/Vehicles.h"

#include "platform/core/Error.h"
#include "vostrane/model/DataFiles.h"
#include "vostrane/model/FieldMgr.h"
#include "vostrane/model/ToolStep.h"

namespace vostrane {

Vehicles::Vehicles(const SharedCatalogues& catalogues, FieldMgr& farm)
    : _catalogues(catalogues), _farm(farm), _tractor(catalogues) {}

std::string Vehicles::toolName(int step) {
    return fmt::format("veh_step{}", step);
}

void Vehicles::initialize(const Xml& vehicles) {
    Vehicle tractor(_catalogues);
    tractor.initialize(vehicles.child(ItemsMgr::TYPE_TRACTOR));
    requireItem(tractor);
    std::vector<Vehicle> tools;
    for (int step = 0; step < _catalogues->steps.getNbSteps(); ++step) {
        Vehicle& tool = tools.emplace_back(_catalogues);
        tool.initialize(vehicles.child(toolName(step)));
        // A tool that its step does not list may lack a catalogue item; its place is kept so that
        // positions still equal step numbers.
        if (std::ranges::count(_catalogues->steps.getRequiredVehicles(step), toolName(step)) > 0) requireItem(tool);
    }
    // The members change only here, after every check, so a machine refused by `requireItem`
    // leaves the previous ones in place.
    _tractor = std::move(tractor);
    _tools = std::move(tools);
}

/// The farm's views and rules know a machine only through its item.
void Vehicles::requireItem(const Vehicle& vehicle) {
    if (!vehicle.getDescr()) {
        throw Error("the vehicle \"{}\" has the upgrade {}, for which items.xml has no item", vehicle.id(),
                    vehicle.upgrade());
    }
}

void Vehicles::writeTo(Xml vehicles) const {
    const auto write = [&](std::string_view name, const Vehicle& vehicle) {
        Xml element = vehicles.append(name);
        appendNumber(element, "upgrade", vehicle.upgrade());
    };
    write(ItemsMgr::TYPE_TRACTOR, _tractor);
    for (int step = 0; const Vehicle& tool : _tools) write(toolName(step++), tool);
}

const Vehicle* Vehicles::findTool(int step) const {
    // Null for a step outside the list, including the -1 that `stepOfTool` gives for a short id.
    // The pointer is good only until `initialize` replaces the list.
    return step >= 0 && step < std::ssize(_tools) ? &_tools[static_cast<std::size_t>(step)] : nullptr;
}

std::vector<const Vehicle*> Vehicles::required(int step) const {
    std::vector<const Vehicle*> vehicles;
    const Vehicle* tool = findTool(step);
    for (const std::string& name : _catalogues->steps.getRequiredVehicles(step)) {
        if (name == ItemsMgr::TYPE_TRACTOR) {
            vehicles.push_back(&_tractor);
        } else if (tool && name == toolName(step)) {
            // Only the tractor and the step's own tool can match; other names are skipped, among
            // them the empty one of a step without vehicles.
            vehicles.push_back(tool);
        }
    }
    return vehicles;
}

std::vector<Vehicle> Vehicles::getVehicles(int step) const {
    std::vector<Vehicle> vehicles;
    for (const Vehicle* vehicle : required(step)) vehicles.push_back(*vehicle);
    return vehicles;
}

std::vector<std::string> Vehicles::getIds(int step) const {
    std::vector<std::string> ids;
    for (const Vehicle* vehicle : required(step)) ids.push_back(vehicle->id());
    return ids;
}

std::optional<Vehicle> Vehicles::getTools(int step) const {
    for (const Vehicle* vehicle : required(step)) {
        // Compares addresses, since `required` points at the members themselves: what is not the
        // tractor is the step's tool.
        if (vehicle != &_tractor) return *vehicle;
    }
    return std::nullopt;
}

double Vehicles::getDurationMalus(int step) const {
    const auto vehicles = required(step);
    // Avoids dividing by zero below. With machines, speeds of 1 and 2 give 1.5.
    if (vehicles.empty()) return 1;
    double total = 0;
    for (const Vehicle* vehicle : vehicles) total += vehicle->getMalus();
    return total / static_cast<double>(vehicles.size());
}

void Vehicles::addVehicle(const ItemDesc& item, ServerTime time) {
    // The upgrade must be set before the farm is told, so that the farm finds the new speed.
    vehicleOf(item).askUpgrade(item.upgrade);
    _farm.onBuyVehicles(time);
}

void Vehicles::takeBack(const ItemDesc& item) {
    // Upgrade 3 goes back to 2, and 0 stays 0.
    vehicleOf(item).askUpgrade(std::max(0, difference(item.upgrade, 1)));
}

Vehicle& Vehicles::vehicleOf(const ItemDesc& item) {
    if (item.type == ItemsMgr::TYPE_TRACTOR) return _tractor;
    const int step = stepOfTool(item);
    // "veh_step2_1" gives step 2. The check also keeps the index below within the list, whatever
    // character stands in the step's place.
    if (!findTool(step)) throw Error("items.xml: \"{}\" is the tool of no step", item.id);
    return _tools[static_cast<std::size_t>(step)];
}

bool Vehicles::hasTool(const ItemDesc& item) const {
    const Vehicle* tool = findTool(stepOfTool(item));
    // A lower level than the one owned counts as held. A tool of no step answers false here, where
    // `vehicleOf` throws.
    return tool && item.upgrade <= tool->upgrade();
}

bool Vehicles::canBuyTool(const ItemDesc& item) const {
    const Vehicle* tool = findTool(stepOfTool(item));
    // Levels are bought one at a time: with upgrade 1 owned, only 2 can be bought.
    return tool && item.upgrade == sum(tool->upgrade(), 1);
}

int Vehicles::getToolUpgrade(int step) const {
    const Vehicle* tool = findTool(step);
    return tool ? tool->upgrade() : 0;
}

}  // namespace vostrane
