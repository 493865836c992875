#pragma once

/// The places that the area title announces.
enum class eAreaType { Port, Sea, Aquarium, EventMap };
