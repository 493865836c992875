/*
 * Gives servers their shared cipher handling and packet checks; its process only asserts its
 * arguments, so answering is left to subclasses.
 */
#include "klib/core/server/Server.h"

#include "klib/core/Console.h"
#include "klib/core/data/AES.h"

namespace KLib {

void Server::setCrypt(const std::optional<Crypt>& crypt)
{
    if (crypt)
        m_crypt = crypt;
}

bool Server::isValidPacket(const C2S& c2s) const
{
    if (c2s.pid == 0)
        Console::error("Invalid packet, protocol is zero");
    // Zero is what a Packet starts with, so it means that no protocol was set. Negative numbers
    // pass.
    return c2s.pid != 0;
}

void Server::process(int protocolType, const C2S&, Component&, ResponseCallback callback)
{
    Console::assertThat(protocolType != 0);
    Console::assertThat(callback);
}

void Server::outputError(int error) const
{
    Console::error("Protocol error {0}", error);
}

std::string Server::encrypt(std::string_view text) const
{
    // value() throws std::bad_optional_access when no Crypt has been set.
    return AES::Encode(text, m_crypt.value().iv, m_crypt.value().key);
}

std::string Server::decrypt(std::string_view text) const
{
    return AES::Decode(text, m_crypt.value().iv, m_crypt.value().key);
}

} // namespace KLib
