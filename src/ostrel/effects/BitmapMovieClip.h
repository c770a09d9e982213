/// A vector clip that is drawn once into pictures, one for each frame, and from then on shows those.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ostrel/effects/BitmapStoredData.h"
#include "platform/canvas/TimelineClip.h"

namespace ostrel {

/// The pictures lie in a cache that all clips share, under an id made of a base id and the scale: "Tree_0.5x0.5".
/// While its id is not cached a clip behaves as its vector timeline.
class BitmapMovieClip : public native::TimelineClip {
public:
    using Options = BitmapMovieClipOptions;
    using StoredDataTable = std::map<std::string, std::shared_ptr<BitmapStoredData>, std::less<>>;

    // The cache. Given options are scaled by the default ones; sizes are in bits.

    /// Kept, not copied.
    static void setDefaultOptions(std::shared_ptr<const Options> options);
    static std::string getBuildId(std::string_view baseId, const std::optional<Options>& options = {});
    /// Null for a base id that was never drawn.
    static const std::vector<std::string>* getIdsFromBaseId(std::string_view baseId);

    /// Draws and caches a fresh instance of the clip's class or, without `clone`, the clip itself, which is then left
    /// scaled. Gives the megabytes drawn: 0 when the id was cached already.
    static double generate(std::string_view baseId, native::Sprite& clip, const std::optional<Options>& options = {},
                           bool clone = true);

    static bool isGenerated(std::string_view id) { return getStoredData(id) != nullptr; }
    static std::int64_t getSize(std::string_view id);
    static std::int64_t getTotalSize();
    static const StoredDataTable& getRegisteredBMCDescriptions();
    static void traceRegisteredBMC();

    /// Lets equal frames of these ids share one picture. Gives the number of frames that came to share.
    static int findDoubleInList(const std::vector<std::string>& ids);

    /// A picture that another id shares passes to that id.
    static void flushById(std::string_view id);
    static void flushByBaseId(std::string_view baseId);
    static void flush();
    /// These two flush nothing.
    static void flushByBaseClassNamespace(std::string_view /*package*/) {}
    static void flushByPrefixe(std::string_view package, bool baseClassToo = true);

    // One clip. It starts stopped.

    /// With a base id the clip sets itself up at once. Without one it goes by the name of its class, and sets itself
    /// up for its scale on the screen whenever it is added to the stage.
    explicit BitmapMovieClip(std::string baseId = {}, const std::optional<Options>& options = {});

    /// Empty until the clip is set up.
    const std::string& id() const { return _id; }

    /// What runs on every frame while the clip plays.
    const Callback<>& onEFPlay() const { return _onEFPlay; }
    void setOnEFPlay(Callback<> action);

    int currentFrame() const override;
    int totalFrames() const override;

    void removeAutoInit();
    /// Replaces the children by the picture of the current frame.
    void initContent();

    /// A clip that was stopped moves on at once.
    void play() override;
    void stop() override;
    void nextFrame() override;
    void prevFrame() override;

    /// Pictures have no labels: a label is ignored, as is a number outside the frames. Only `gotoAndPlay` takes a
    /// number beyond the end for frame 1.
    void gotoAndStop(int frame) override;
    void gotoAndStop(std::string_view label) override;
    void gotoAndPlay(int frame) override;
    void gotoAndPlay(std::string_view label) override;

    /// These draw the clip again after a flush. Null for a clip that is not set up.
    std::shared_ptr<Bitmap> getCurBmp();
    RasterizedFrame getCurBmpDesc();

    void onSymbolBuilt() override;

    /// Cleared at set-up.
    std::shared_ptr<native::Node> mcDraw;

protected:
    static std::string buildId(std::string_view baseId, const Options& options);
    static Options setTransforms(const std::optional<Options>& options);
    static std::string matrixToId(const Matrix& matrix);
    /// Null when the id is not cached.
    static std::shared_ptr<BitmapStoredData> getStoredData(std::string_view id);
    static const Options* getStoredOptions(std::string_view id);
    static void generateFrames(std::string_view baseId, const std::string& id,
                               const std::shared_ptr<native::Sprite>& target, const Options& options);
    static void optimizeFrame(const BitmapStoredData& record, RasterizedInfos& frame, int number,
                              const RasterizeMgr& rasteriser, const Options& options);

    void onCreated() override;
    void callAutoInit() { initialize(); }
    virtual void initialize();
    /// Has the pictures drawn at the resolution of the screen, and shown at the clip's own scale.
    virtual void convertTransforms();
    virtual bool isStartAuto() const { return totalFrames() > 1 && !_isStopped; }
    void attachFrame();
    /// Shows the current frame in that bitmap, or else in a new one.
    void attachBmp(native::BitmapNode* bitmap = nullptr);
    virtual void doActionPlay();
    int superCurrentFrame() const { return TimelineClip::currentFrame(); }
    virtual void onAdded();
    virtual void onRemove();

private:
    static const Options& defaultOptions();
    /// Whether this clip is being made for `generate` to draw, and so must keep its vectors.
    bool isModel() const;

    void showPicture(int frame);
    void runPlayAction() { _onEFPlay(); }

    const std::shared_ptr<native::Sprite> _bitmapContainer = create<native::Sprite>();
    Callback<> _onEFPlay;
    bool _isStopped = false;
    std::string _baseId;
    std::string _id;
    bool _isSelf;
    int _indFr = 0;
    Options _myOptions;
};

}  // namespace ostrel
