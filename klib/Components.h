#pragma once

namespace KLib {

/// Makes the framework's components available to templates.
void registerKLibComponents();

} // namespace KLib
