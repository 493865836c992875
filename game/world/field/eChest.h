#pragma once

/// The kinds of chest; each is also the id of its row.
enum class eChest { None, Silver, Gold };
