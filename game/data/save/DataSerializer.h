#pragma once

#include "game/Prelude.h"
#include "klib/core/data/SerializeData.h"

#include <map>

/// Holds one record. Each kind of record has a holder class, whose nested `Data` is the record's type.
class DataSerializerData {
public:
    virtual ~DataSerializerData() = default;

    void setData(std::shared_ptr<KLib::SerializeData> data) { m_data = std::move(data); }
    const std::shared_ptr<KLib::SerializeData>& getData() const { return m_data; }

private:
    std::shared_ptr<KLib::SerializeData> m_data;
};

/// Moves records between memory and the preferences, where each is encrypted JSON under its key. T is a holder class.
/// No operation throws: a failure is logged, and never costs what was stored.
class DataSerializer {
public:
    template <class T>
    using Record = std::shared_ptr<typename T::Data>;

    /// What reading a stored record came to.
    enum class Outcome {
        Read,
        /// None was stored, nor in the backup.
        Missing,
        /// The stored one was missing or unreadable, and the backup's took its place.
        FromBackup,
        /// The stored one was unreadable, and so was the backup's or it had none; or the stored one was missing and
        /// the backup's unreadable. The record starts over, and what could not be read is kept.
        Reset,
    };

    /// Checks a record as read, and may mend it: gives what makes it one that the game could not have written, or
    /// empty when nothing does.
    template <class T>
    using Check = std::function<std::string(typename T::Data& record)>;

    /// The preferences key that names the version of the save format that wrote the records stored beside it.
    static constexpr const char* FormatKey = "SaveFormat";
    /// The version of the save format of the records stored, or of the backup's: the game's own when none is named.
    static int storedFormat();
    static int backedUpFormat();

    /// Takes the stored record, if there is one, and writes it back in its present form. A stored record that is
    /// unreadable or fails the `check`, or the backup's unreadable copy of a missing one, is kept under
    /// `<key>.unreadable`, and what it was is logged. A member that the record's version of the save format holds
    /// and the stored text lacks makes it unreadable.
    template <class T>
    Outcome readData(const std::string& key, const Check<T>& check = {})
    {
        Record<T> record;
        const auto parse = [&](const std::string& json, int version) {
            readJson(json, UnknownMembers::Ignore, [&](const Reader& root) {
                const Reader in = root.savedBy(version);
                readValue(in, record);
                if (!record)
                    in.fail("it holds no record");
                if (check)
                    if (const std::string found = check(*record); !found.empty())
                        in.fail(found);
            });
        };
        const Outcome outcome = read(key, parse);
        if (outcome == Outcome::Read || outcome == Outcome::FromBackup)
            setData<T>(key, std::move(record));
        return outcome;
    }

    template <class T>
    void writeData(const std::string& key) const
    {
        log::guarded([&] { write(key, toJson(getData<T>(key))); });
    }

    /// Setting a record always writes it.
    template <class T>
    void setData(const std::string& key, Record<T> data)
    {
        m_serializeDatas[key].setData(std::move(data));
        writeData<T>(key);
    }

    /// Null when none is held.
    template <class T>
    Record<T> getData(const std::string& key) const
    {
        const auto found = m_serializeDatas.find(key);
        return found == m_serializeDatas.end() ? nullptr
                                               : std::dynamic_pointer_cast<typename T::Data>(found->second.getData());
    }

    void Dispose() { m_serializeDatas.clear(); }

protected:
    /// Throws when the cipher fails.
    static std::string encrypt(const std::string& text);
    /// Empty when the text does not decrypt.
    static std::string decrypt(const std::string& text);

private:
    /// Hands the stored JSON and its version to `parse`, which throws when it holds no record, and falls back on the
    /// backup's.
    static Outcome read(const std::string& key, const std::function<void(const std::string&, int)>& parse);
    static void write(const std::string& key, const std::string& json);

    std::map<std::string, DataSerializerData> m_serializeDatas;
};
