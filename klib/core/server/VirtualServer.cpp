/*
 * Answers requests on the spot from JSON records in the preferences. A request runs through its
 * protocol, which fetches records and marks the changed ones; the marks are then written on
 * success, dropped on failure, or left alone in lazy mode, where the held objects are written when
 * the mode ends. Record text passes through readStore and writeStore, so overriding those two
 * redirects requests, imports and exports alike.
 */
#include "klib/core/server/VirtualServer.h"

#include "engine/app/Application.h"
#include "engine/system/Preferences.h"
#include "klib/core/data/AES.h"

#include <nlohmann/json.hpp>

namespace KLib {

namespace {

/// One record of an export.
struct Data {
    void describe(Fields& fields)
    {
        fields("dbName", dbName);
        fields("dbData", dbData);
    }

    std::string dbName, dbData;
};

// Root of the export: {"datas": [{"dbName": ..., "dbData": ...}]}. The dbData of an entry is the
// record's stored text as a string, not a nested object.
struct Datas {
    void describe(Fields& fields) { fields("datas", datas); }

    std::vector<Data> datas;
};

Preferences& store()
{
    return Application::current().preferences();
}

bool isStoredElseWarn(const std::string& dbName)
{
    if (!store().has(dbName))
        Console::warning("{0} is empty", dbName);
    return store().has(dbName);
}

} // namespace

void VirtualServer::initialize(const std::optional<Crypt>& crypt)
{
    Server::initialize(crypt);
    createDBs();
    addProtocols();
}

void VirtualServer::Dispose(bool disposing)
{
    if (disposing)
        m_protocols.clear();
}

void VirtualServer::process(int protocolType, const C2S& packet, Component& host, ResponseCallback callback)
{
    Server::process(protocolType, packet, host, callback);
    Protocol* const protocol = getProtocol(protocolType);
    if (!protocol)
        return Console::error("Failed VirtualServer.update(), {0} protocol don't exist", protocolType);

    // A protocol that throws or gives nothing has failed: its marks must not be written with the next request.
    std::shared_ptr<S2C> response;
    Console::guarded([&] { response = protocol->process(packet); });
    // Still null in two cases: the protocol returned nothing, as the base Protocol does, or it
    // threw before the assignment took place.
    if (!response)
        response = S2C::createError(S2C::TransportError);

    if (!response->isSuccess()) {
        clearUpdateDB();
        outputError(response->error);
    } else if (!m_isLazyDb) {
        updateDB();
    }
    if (Console::isActive(Console::eLevel::Debug))
        Console::debug("Response {0}", toJson(*response));
    // Runs after the write, so a callback that reads the store finds the new values, unless lazy
    // mode is holding them back.
    invokeIfSet(callback, response);
}

void VirtualServer::setLazyDB(bool isLazy, bool isClear)
{
    // Writes only on the change from lazy to not lazy. When the mode was off already nothing is
    // written, but isClear still drops objects kept from an earlier lazy phase.
    if (std::exchange(m_isLazyDb, isLazy) && !isLazy)
        updateLazyDB(isClear);
    else if (!isLazy && isClear)
        m_lazyDbs.clear();
}

void VirtualServer::addUpdateDB(std::shared_ptr<IVirtualDB> db)
{
    // The name is copied out first because db is moved into the map under it. db must not be null.
    if (std::string name = db->getName(); !m_updateDbs.contains(name))
        m_updateDbs.add(std::move(name), std::move(db));
}

void VirtualServer::updateDB()
{
    // The marks are moved out of the member before the first write, so none of them remains for
    // the next request even if a write throws.
    for (const auto& [name, record] : std::exchange(m_updateDbs, {}))
        writeRecord(*record);
}

void VirtualServer::outputDB(const std::string& dbName) const
{
    if (isStoredElseWarn(dbName))
        Console::debug("{0} : {1}", dbName, readStore(dbName));
}

void VirtualServer::deleteDB(const std::string& dbName)
{
    if (isStoredElseWarn(dbName))
        store().remove(dbName);
}

void VirtualServer::setAllDbData(std::string_view cryptData, std::string_view cryptIv, std::string_view cryptKey)
{
    Datas imported;
    try {
        imported = fromJson<Datas>(AES::Decode(cryptData, cryptIv, cryptKey));
    } catch (const FieldError&) {
        return;
    }
    // Reached only once the whole text has been parsed, so a bad last entry cannot leave half an
    // import behind. Records that the text does not name stay as they are.
    for (const Data& data : imported.datas)
        writeStore(data.dbName, data.dbData);
}

std::string VirtualServer::readStore(const std::string& dbName) const
{
    return store().getString(dbName);
}

void VirtualServer::writeStore(const std::string& dbName, const std::string& value)
{
    store().setString(dbName, value);
}

void VirtualServer::addProtocol(int protocolType, std::unique_ptr<Protocol> protocol)
{
    if (m_protocols.contains(protocolType))
        Console::error("Failed addProtocol(), {0} protocol exist", protocolType);
    else
        m_protocols.add(protocolType, std::move(protocol));
}

Protocol* VirtualServer::getProtocol(int protocolType) const
{
    const auto* const protocol = m_protocols.find(protocolType);
    return protocol ? protocol->get() : nullptr;
}

void VirtualServer::writeRecord(const IVirtualDB& record)
{
    constexpr int Indent = 4;
    // The serialized text is parsed and dumped again only to indent it.
    writeStore(record.getName(), Json::parse(engine::toJson(record)).dump(Indent));
}

void VirtualServer::updateLazyDB(bool isClear)
{
    for (const auto& record : m_lazyDbs.values()) {
        // Must come before the write, so that what the record changes here is part of the stored
        // text.
        record->updateLazy();
        writeRecord(*record);
    }
    // Marks left over would make the next request store these objects again, by then out of date.
    clearUpdateDB();
    if (isClear)
        m_lazyDbs.clear();
}

std::string VirtualServer::exportRecords(const std::vector<std::string>& names, std::string_view cryptIv,
                                         std::string_view cryptKey) const
{
    Datas exported;
    for (const std::string& name : names)
        exported.datas.push_back({name, readStore(name)});
    return AES::Encode(engine::toJson(exported), cryptIv, cryptKey);
}

} // namespace KLib
