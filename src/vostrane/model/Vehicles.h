/// A player's machines: one tractor, and one tool for each work step.
#pragma once

#include <vector>

#include "vostrane/model/ServerTime.h"
#include "vostrane/model/Vehicle.h"

namespace vostrane {

class FieldMgr;

class Vehicles {
public:
    Vehicles(const SharedCatalogues& catalogues, FieldMgr& farm);

    /// The name of a step's own vehicle: "veh_step2".
    static std::string toolName(int step);

    void initialize(const Xml& vehicles);
    void writeTo(Xml vehicles) const;

    /// The machines that a step needs, in the order of steps.xml.
    std::vector<Vehicle> getVehicles(int step) const;
    std::vector<std::string> getIds(int step) const;

    /// The step's own vehicle, when the step needs it.
    std::optional<Vehicle> getTools(int step) const;

    /// The mean speed of the step's machines, which divides its duration; 1 for a step without any.
    double getDurationMalus(int step) const;

    /// Takes a bought machine; the running steps go on at its speed from `time`.
    void addVehicle(const ItemDesc& item, ServerTime time);
    /// Gives back a bought machine, the running steps left as they are: the machine it replaced is at work again.
    void takeBack(const ItemDesc& item);

    bool hasTractor(const ItemDesc& item) const { return item.upgrade <= getTractorUpgrade(); }
    bool hasTool(const ItemDesc& item) const;
    bool canBuyTractor(const ItemDesc& item) const { return item.upgrade == sum(getTractorUpgrade(), 1); }
    bool canBuyTool(const ItemDesc& item) const;

    int getTractorUpgrade() const { return _tractor.upgrade(); }
    int getToolUpgrade(int step) const;

private:
    static void requireItem(const Vehicle& vehicle);

    std::vector<const Vehicle*> required(int step) const;
    const Vehicle* findTool(int step) const;
    Vehicle& vehicleOf(const ItemDesc& item);

    SharedCatalogues _catalogues;
    FieldMgr& _farm;
    Vehicle _tractor;
    std::vector<Vehicle> _tools;
};

}  // namespace vostrane
