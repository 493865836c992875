#pragma once

struct EventMapRow;
struct MapRow;

/// The ways out of the play world. Each runs behind the scene-change overlay.
class SceneHelper {
public:
    /// Rebuilds the player's state from the local records.
    static void loadScenePlayReload();
    /// Remembers the boat's place and the time of day for the way back.
    static void loadScenePlayToAquarium();

    // These ask the player first, and do nothing for a null or inactive row.
    static void loadSceneLoadMap(const MapRow* mapRow, bool noAsk = false);
    static void loadSceneLoadEventMap(const EventMapRow* eventMapRow, bool useAds);

    static void loadMap(const MapRow& mapRow);
    /// Starts the event unless it is running.
    static void loadMap(const EventMapRow& eventMapRow);
};
