#pragma once

#include "klib/core/motion/ObjectShaker.h"

namespace KLib {

/// Shakes its own object on request. Templates can call its handlers "run" and "stop".
class UIShaker : public Component {
public:
    void describe(Fields& fields) override
    {
        fields("data", m_data);
        fields.handler("run", [this] { run(); });
        fields.handler("stop", [this] { stop(); });
    }

    void run()
    {
        stop();
        m_data.host = this;
        m_shaker.run(m_data);
    }

    void stop() { m_shaker.stop(); }

private:
    ObjectShaker::Data m_data;
    ObjectShaker m_shaker;
};

} // namespace KLib
