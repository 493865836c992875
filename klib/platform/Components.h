#pragma once

namespace KLib {

/// Makes the version checker, the ad units, the more-games panel and the services' sheets available to templates.
void registerPlatformComponents();

} // namespace KLib
