/// A window that can be asked to redraw itself from the model.
#pragma once

namespace vostrane {

class IRefreshableScreen {
public:
    virtual ~IRefreshableScreen() = default;
    virtual void refreshView() = 0;
};

}  // namespace vostrane
