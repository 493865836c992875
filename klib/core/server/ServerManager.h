#pragma once

#include "klib/core/IntKey.h"
#include "klib/core/object/Singleton.h"
#include "klib/core/server/Server.h"

#include <deque>

namespace KLib {

/// Queues requests, and hands one a frame to its server.
class ServerManagerBase : public Component {
public:
    enum class eType { Virtual = 1, Real = 2 };

    virtual void initialize() {}

    /// A type that is in use keeps its server.
    template <class S>
    void createServer(IntKey type, const std::optional<Server::Crypt>& crypt = {})
    {
        if (isFree(type))
            m_servers.add(type.value, std::make_unique<S>())->initialize(crypt);
    }

    /// Null when there is none, or it is not an S.
    template <class S = Server>
    S* getServer(IntKey type) const
    {
        const auto* const server = m_servers.find(type.value);
        return server ? dynamic_cast<S*>(server->get()) : nullptr;
    }

    /// A request without a server or a protocol id is logged and dropped.
    virtual void request(IntKey serverType, std::shared_ptr<C2S> c2s, ResponseCallback callback);
    void deleteAllDB();
    void setLazyDb(IntKey type, bool isLazy, bool isClear);

private:
    struct Request {
        int protocol;
        std::shared_ptr<C2S> packet;
        int serverType;
        ResponseCallback callback;
    };

    void eachFrame() override;
    bool isFree(IntKey type) const;

    std::deque<Request> m_requests;
    OrderedMap<int, std::unique_ptr<Server>> m_servers;
};

template <class T>
class ServerManager : public MonoSingleton<T, ServerManagerBase> {
};

} // namespace KLib
