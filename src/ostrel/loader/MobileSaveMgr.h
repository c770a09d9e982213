/// Keeps one small XML document in the storage folder between runs.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "ostrel/loader/MobileSaveDatas.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "platform/core/Value.h"

namespace ostrel {

class MobileSaveEvent : public Event {
public:
    static constexpr std::string_view DATAS_LOADED = "MobileSaveEvent.DATAS_LOADED";
    static constexpr std::string_view DATAS_RESET = "MobileSaveEvent.DATAS_RESET";

    using Event::Event;
};

class MobileSaveMgr : public EventDispatcher, public Singleton<MobileSaveMgr> {
public:
    /// The record is a few lines long; a longer file is refused unread.
    static constexpr std::size_t MAX_SAVE_BYTES = 64 * 1024;

    static std::filesystem::path saveFile();

    /// Builds the record from the stored document, or from the template when there is none of the same version and
    /// root. A stored file that is refused is kept beside it: one that cannot be read is moved to
    /// "savedData.xml.broken", one of another version or that the record refuses is copied to "savedData.xml.refused".
    template <class Record>
    void initialise() {
        initialise([](const Xml& document) { return std::make_shared<Record>(document); }, Record::DOCUMENT_ROOT);
    }

    void saveDatas(const Xml& document);

    /// Null before `initialise`.
    std::shared_ptr<MobileSaveDatas> getSavedDatas() const { return _savedDatas; }

    /// Goes back to the template, unless the argument is 0.
    void resetSavedDatas(const Value& argument = {});

protected:
    /// A file that is not well formed, too long or no file at all is set aside, and gives the null element.
    Xml readFromFile(const std::filesystem::path& file) const;
    void writeToFile(const std::filesystem::path& file, const Xml& document) const;
    /// The template, unless the document has its version and its root.
    Xml checkVersion(const Xml& document) const;
    /// Throws when its root is not the record's.
    Xml templateSaveFile() const;

private:
    using RecordClass = std::function<std::shared_ptr<MobileSaveDatas>(const Xml&)>;

    void initialise(RecordClass recordClass, std::string_view documentRoot);
    void startFromTemplate();

    RecordClass _saveFileClass;
    std::string _documentRoot;
    std::shared_ptr<MobileSaveDatas> _savedDatas;
};

}  // namespace ostrel
