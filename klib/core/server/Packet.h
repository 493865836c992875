#pragma once

#include "klib/core/data/SerializeData.h"

namespace KLib {

/// What a client and a server send each other, as JSON. A subclass lists its fields after calling the base.
class Packet : public SerializeData {
public:
    void describe(Fields& fields) override { fields("pid", pid); }

    int protocol() const { return pid; }
    void setProtocol(int protocol) { pid = protocol; }

    int pid = 0;
};

/// A request.
class C2S : public Packet {};

/// A response.
class S2C : public Packet {
public:
    /// The error when no usable answer came.
    static constexpr int TransportError = -1;

    static std::shared_ptr<S2C> createError(int error)
    {
        auto response = std::make_shared<S2C>();
        response->error = error;
        return response;
    }

    void describe(Fields& fields) override
    {
        Packet::describe(fields);
        fields("error", error);
    }

    bool isSuccess() const { return error == 0; }

    int error = 0;
};

using ResponseCallback = std::function<void(std::shared_ptr<S2C>)>;

} // namespace KLib
