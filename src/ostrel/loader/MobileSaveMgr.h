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
    static std::filesystem::path saveFile();

    /// Builds the record from the stored document, or from the template when there is none of the same version.
    template <class Record>
    void initialise() {
        initialise([](const Xml& document) { return std::make_shared<Record>(document); });
    }

    void saveDatas(const Xml& document);

    /// Null before `initialise`.
    std::shared_ptr<MobileSaveDatas> getSavedDatas() const { return _savedDatas; }

    /// Goes back to the template, unless the argument is 0.
    void resetSavedDatas(const Value& argument = {});

protected:
    /// A file that is not well formed is set aside, and gives the null element.
    Xml readFromFile(const std::filesystem::path& file) const;
    void writeToFile(const std::filesystem::path& file, const Xml& document) const;
    Xml checkVersion(const Xml& document) const;
    Xml templateSaveFile() const;

private:
    using RecordClass = std::function<std::shared_ptr<MobileSaveDatas>(const Xml&)>;

    void initialise(RecordClass recordClass);
    void startFromTemplate();

    RecordClass _saveFileClass;
    std::shared_ptr<MobileSaveDatas> _savedDatas;
};

}  // namespace ostrel
