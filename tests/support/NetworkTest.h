#pragma once

#include "tests/support/EngineTest.h"
#include "tests/support/TestServer.h"

#include <unistd.h>

/// An application beside a loopback server.
class NetworkTest : public EngineTest {
protected:
    /// Runs frames until `done`. They take next to no game time, since the server answers in real time.
    bool waitFor(const std::function<bool()>& done)
    {
        for (int frame = 0; frame < 30'000 && !done(); ++frame) {
            runFrames(1, 1e-5f);
            usleep(1000);
        }
        return done();
    }

    test::TestServer m_server;
};
