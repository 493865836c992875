#pragma once

#include "klib/core/helper/SystemHelper.h"
#include "klib/core/server/Server.h"

namespace KLib {

/// A record of a VirtualServer.
class IVirtualDB : public SerializeData {
public:
    /// Its key in the preferences.
    virtual std::string getName() const = 0;
    /// Sets the values of a new record.
    virtual void initialize() {}
    /// Checks a record that was stored already.
    virtual void checkMembers() {}
    /// Runs before a record that was held in lazy mode is written.
    virtual void updateLazy() {}
};

/// Answers the requests of one protocol id on a VirtualServer.
class Protocol {
public:
    virtual ~Protocol() = default;

    virtual std::shared_ptr<S2C> process(const C2S&) { return nullptr; }

    template <class T>
    static T fromJson(std::string_view packet)
    {
        return Server::fromJson<T>(packet);
    }
};

/// A server on this machine, which answers at once from records in the preferences. What a request changes is written
/// only when it succeeds; in lazy mode records are held in memory until that mode ends.
class VirtualServer : public Server {
public:
    void initialize(const std::optional<Crypt>& crypt) override;
    void Dispose(bool disposing = true) override;
    void process(int protocolType, const C2S& packet, Component& host, ResponseCallback callback) override;
    /// Ending lazy mode writes the held records; `isClear` then drops them.
    void setLazyDB(bool isLazy, bool isClear) override;

    /// A fresh copy each time, but in lazy mode always the same object.
    template <class DB>
    std::shared_ptr<DB> getDB(const std::string& dbName)
    {
        return m_isLazyDb ? getLazyDB<DB>(dbName) : readRecord<DB>(dbName);
    }

    /// Marks a record as changed. A second mark of the same name keeps the first record.
    void addUpdateDB(std::shared_ptr<IVirtualDB> db);
    void updateDB();
    void clearUpdateDB() { m_updateDbs.clear(); }
    void outputDB(const std::string& dbName) const;
    void deleteDB(const std::string& dbName);

    /// The records that the enumeration's members name, as one encrypted text.
    template <class Enum>
    std::string getAllDbData(std::vector<Enum> records, std::string_view cryptIv, std::string_view cryptKey) const
    {
        return exportRecords(SystemHelper::enumToStrings(std::move(records)), cryptIv, cryptKey);
    }

    /// A text that cannot be read changes nothing.
    void setAllDbData(std::string_view cryptData, std::string_view cryptIv, std::string_view cryptKey);

protected:
    virtual void createDBs() = 0;
    virtual void addProtocols() = 0;
    virtual std::string readStore(const std::string& dbName) const;
    virtual void writeStore(const std::string& dbName, const std::string& value);

    /// Stores a new record, or checks the one that is stored.
    template <class DB>
    void createDB(const std::string& dbName)
    {
        if (!readStore(dbName).empty())
            return getDB<DB>(dbName)->checkMembers();
        DB record;
        record.initialize();
        writeRecord(record);
    }

    void addProtocol(int protocolType, std::unique_ptr<Protocol> protocol);
    Protocol* getProtocol(int protocolType) const;

private:
    template <class DB>
    std::shared_ptr<DB> readRecord(const std::string& dbName) const
    {
        const std::string text = readStore(dbName);
        return text.empty() ? std::make_shared<DB>() : std::make_shared<DB>(fromJson<DB>(text));
    }

    template <class DB>
    std::shared_ptr<DB> getLazyDB(const std::string& dbName)
    {
        if (!m_lazyDbs.contains(dbName))
            m_lazyDbs.add(dbName, readRecord<DB>(dbName));
        return std::dynamic_pointer_cast<DB>(m_lazyDbs[dbName]);
    }

    void writeRecord(const IVirtualDB& record);
    void updateLazyDB(bool isClear);
    std::string exportRecords(const std::vector<std::string>& names, std::string_view cryptIv,
                              std::string_view cryptKey) const;

    OrderedMap<int, std::unique_ptr<Protocol>> m_protocols;
    OrderedMap<std::string, std::shared_ptr<IVirtualDB>> m_updateDbs, m_lazyDbs;
    bool m_isLazyDb = false;
};

} // namespace KLib
