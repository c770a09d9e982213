/// Who is told how an allocation run of a catalogue goes.
#pragma once

namespace ostrel {

class INotifyMallocAssets {
public:
    virtual ~INotifyMallocAssets() = default;

    virtual void onMallocAssetsProgress(int done, int total) = 0;

    /// May start the next run.
    virtual void onMallocAssetsEnd() = 0;
};

}  // namespace ostrel
