/*
 * Accepts requests into a queue and lets one per frame reach its server. The server prepares and
 * checks the packet on arrival, so an entry in the queue has already passed, and a later frame
 * runs it with this manager as the host.
 */
#include "klib/core/server/ServerManager.h"

#include "klib/core/Console.h"

namespace KLib {

void ServerManagerBase::request(IntKey serverType, std::shared_ptr<C2S> c2s, ResponseCallback callback)
{
    Console::assertThat(callback);
    Server* const server = getServer(serverType);
    if (!Console::assertThat(c2s) || !Console::assertThat(server, "Failed request, server is null"))
        return;
    server->preprocessPacket(*c2s);
    if (!server->isValidPacket(*c2s))
        return;
    if (Console::isActive(Console::eLevel::Debug))
        Console::debug("Request {0}", server->toJson(*c2s));
    m_requests.push_back({c2s->pid, c2s, serverType.value, std::move(callback)});
}

void ServerManagerBase::deleteAllDB()
{
    for (const auto& [type, server] : m_servers)
        server->deleteAllDB();
}

void ServerManagerBase::setLazyDb(IntKey type, bool isLazy, bool isClear)
{
    if (Server* const server = getServer(type))
        server->setLazyDB(isLazy, isClear);
}

void ServerManagerBase::eachFrame()
{
    if (m_requests.empty())
        return;
    // The entry leaves the queue before it is processed, so a request that throws is not run
    // again, and one made from a callback waits behind those already queued.
    const Request next = std::move(m_requests.front());
    m_requests.pop_front();
    Console::guarded([&] { getServer(next.serverType)->process(next.protocol, *next.packet, *this, next.callback); });
}

bool ServerManagerBase::isFree(IntKey type) const
{
    if (getServer(type))
        Console::error("Duplicated server type {0}", type.value);
    return !getServer(type);
}

} // namespace KLib
