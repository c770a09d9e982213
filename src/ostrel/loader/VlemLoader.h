/// Loads files one after another into the content registry, which the whole process shares.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ostrel/loader/ContentRegistry.h"
#include "ostrel/loader/VlemLoaderEvent.h"
#include "platform/core/Callback.h"
#include "platform/core/Clock.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Xml.h"

namespace ostrel {

/// Made by `create` and kept by whoever waits for it: a loader that is dropped stops. Listen before `load`, within
/// which files that are already present complete. A name is a file of the package or a web address; for the tags,
/// see FileNames.h.
class VlemLoader : public EventDispatcher {
public:
    /// Shared by all loaders. It also repeats the ERROR of every file that stops one.
    struct Shared : EventDispatcher {
        /// Stop at the first failing file; otherwise try it again, then leave it out.
        bool crashOnIOError = true;
        int MAXRETRIES_PERFILE = 3;
    };

    struct Infos {
        int total = 0;
        int display = 0;
        int txt = 0;
    };

    static Shared& common();

    /// A picture from the web that has not arrived whole by then fails as a file that cannot be read does, so that a
    /// host that takes the request and never answers holds nobody for long.
    static constexpr Milliseconds WEB_PICTURE_TIMEOUT = 15'000;

    // The registry.

    /// Null when absent. A member of a zip file, or a byte file with "ZIP" in its name, gives the bytes of the member
    /// of that name, read from the archive at every call.
    static Content getContent(std::string_view file, std::string_view tagPath = {});

    /// These throw an Error that names the file when it is absent or is not what is asked for.
    static std::string getText(std::string_view file, std::string_view tagPath = {});
    static Xml getXml(std::string_view file, std::string_view tagPath = {});
    static std::shared_ptr<Bitmap> getBitmap(std::string_view file, std::string_view tagPath = {});
    /// As getXml, and drops the file from the registry: for a reader that keeps what it read, so that the file's text
    /// is not held beside it for the rest of the game. A later load of the file reads it again.
    static Xml takeXml(std::string_view file, std::string_view tagPath = {});

    /// The id is taken as it is.
    static void setContent(std::string_view assetId, Content content, bool overwrite = false);
    static void removeContent(std::string_view file, std::string_view tagPath = {});
    static void flush();

    /// Parses and stores a document that is built into the application.
    static Xml loadXML(std::string_view xmlId, std::string_view embeddedText);

    /// The address under which the file was queued, else its name.
    static std::string getUrl(std::string_view file, std::string_view tagPath = {});
    static std::string getIdUrl(std::string_view file, std::string_view tagPath = {});
    static std::string parseUrl(std::string_view url, bool version, std::string_view tagVersion = {},
                                std::string_view tagPath = {});

    /// Null when the file is not loaded.
    static ApplicationDomain getApplicationDomain(std::string_view file, std::string_view tagPath = {});

    /// A domain that has this definition, or null.
    static ApplicationDomain getValidDomain(std::string_view definition);

    static std::map<std::string, ContentEntry> getAllModuleContents();
    static Infos getInfos();

    // One loader. While it runs, an `add` is refused with ERROR and false.

    explicit VlemLoader(bool version = true);
    ~VlemLoader() override;

    bool addTxtFile(std::string_view url, std::string_view tagPath = {}, std::string_view tagVersion = {},
                    std::string_view id = {});

    /// A picture, or a symbol library, whose content is its root as a `std::shared_ptr<native::Sprite>`.
    bool addDisplayFile(std::string_view url, std::string_view tagPath = {}, std::string_view tagVersion = {},
                        ApplicationDomain domain = nullptr, std::string_view id = {});
    bool addByteArrayFile(std::string_view url, std::string_view tagPath = {}, std::string_view tagVersion = {},
                          std::string_view id = {});
    bool addEmbedModule(std::string_view url, std::string embeddedBytes, std::string_view id = {});
    bool addZipFile(std::string_view url, std::vector<std::string> files, std::string_view tagPath = {},
                    std::string_view tagVersion = {}, ApplicationDomain domain = nullptr);

    void load(double totalSize = -1);
    /// Runs once the loader has finished or stopped on a failure, after COMPLETE or ERROR, as a plain call: what must
    /// go on after a load does not depend on a listener that may fail.
    void whenEnded(Callback<> ended) { _whenEnded = std::move(ended); }

    /// Both stop the transfer in flight and the progress reports, and leave the queue as it is.
    void close();
    void destroy() { close(); }

    int getNbFilesToLoad() const { return static_cast<int>(_queue.size()); }
    /// Since the loader last finished or stopped on a failure, and until it is started again.
    bool hasEnded() const { return _hasEnded; }

protected:
    // Each hears its event before any listener.
    virtual void onLoadError(VlemLoaderEvent& event);
    virtual void onCurrentLoadComplete(VlemLoaderEvent& /*event*/) {}
    virtual void onLoadProgress(VlemLoaderEvent& /*event*/) {}
    virtual void onLoadComplete(VlemLoaderEvent& /*event*/) {}
    virtual void onEnd(VlemLoaderEvent& /*event*/) {}

private:
    enum class Kind { Text, Bytes, Display, Zip };

    struct Entry {
        Kind kind = Kind::Text;
        std::string name;
        std::string tagPath;
        std::string tagVersion;
        std::string id;
        ApplicationDomain domain;
        std::vector<std::string> files;
        std::optional<std::string> embedded;
        int failures = 0;
    };

    static ContentEntry decode(const Entry& entry, std::string bytes);

    bool add(Entry entry);
    void loadNext();
    void request();
    void receive(const std::function<std::string()>& read);
    void store(const ContentEntry& loaded);
    void fail(const std::string& reason);
    void onTransferFailed();
    void reportEnded();
    void stopTransfer();
    void finish();
    void reportCurrentComplete();
    void reportProgress();

    bool _version;
    bool _running = false;
    bool _hasEnded = false;
    Callback<> _whenEnded;
    std::deque<Entry> _queue;
    Entry _current;
    std::vector<std::string> _names;
    int _fileCount = 0;
    double _finishedBytes = 0;
    double _totalSize = -1;

    /// Owns what waits for the transfer in flight. Told that such work threw, before it could end the file either way,
    /// it fails the file, so that the queue goes on or ends with its error instead of waiting for ever.
    class Transfer final : public Object {
    public:
        explicit Transfer(VlemLoader& loader) : _loader(loader) {}
        void onOwnWorkFailed() override { _loader.onTransferFailed(); }

    private:
        VlemLoader& _loader;
    };

    Transfer _transfer{*this};
    /// Owns the progress reports.
    Object _progress;
    std::optional<std::uint64_t> _httpRequest;
};

}  // namespace ostrel
