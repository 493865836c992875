#pragma once

#include "klib/core/server/Packet.h"

namespace KLib {

/// Base of whatever answers requests.
class Server {
public:
    /// Base64, as AES takes them.
    struct Crypt {
        std::string iv, key;
    };

    virtual ~Server() = default;

    virtual void initialize(const std::optional<Crypt>& crypt) { setCrypt(crypt); }
    virtual void Dispose(bool /*disposing*/ = true) {}
    /// Nothing leaves the cipher as it is.
    void setCrypt(const std::optional<Crypt>& crypt);

    virtual void preprocessPacket(C2S&) {}
    virtual bool isValidPacket(const C2S& c2s) const;
    /// The server may run routines on `host`, and must outlive them.
    virtual void process(int protocolType, const C2S& packet, Component& host, ResponseCallback callback);

    virtual void deleteAllDB() {}
    virtual void setLazyDB(bool /*isLazy*/, bool /*isClear*/) {}

    virtual std::string toJson(const Packet& packet) const { return engine::toJson(packet); }

    /// Throws FieldError when the text does not fit.
    template <class T>
    static T fromJson(std::string_view packet)
    {
        return engine::fromJson<T>(packet, UnknownMembers::Ignore);
    }

protected:
    virtual void outputError(int error) const;
    // These throw without a Crypt.
    std::string encrypt(std::string_view text) const;
    std::string decrypt(std::string_view text) const;

    /// A subclass that wants its packets encrypted sets this.
    bool m_isCrypt = false;

private:
    std::optional<Crypt> m_crypt;
};

} // namespace KLib
