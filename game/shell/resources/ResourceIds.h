/*
 * Gives names to the resource table rows that code asks for. Each value is the row's id itself and
 * is passed on as an int, so it must stay equal to the id in the table.
 */
#pragma once

/// The rows of the resource table that code names.
enum class eResource {
    None = 0,
    BgmMain1 = 10000,
    BgmMain2 = 10001,
    BgmCartoon = 10002,
    SeSeaWave = 11000,
    SeInWater = 11001,
    SePositive = 11002,
    SeSuccess = 11003,
    SeWhip = 11004,
    SeFail = 11005,
    SeGetCoin = 11006,
    SeBite = 11007,
    SeUpgrade = 11008,
    SeFishFlap = 11009,
    SeOpenChest = 11010,
    SeDiscovery = 11011,
    SeAppear = 11012,
    SeDisappear = 11013,
    SeShutter = 11014,
    SeButton1 = 11015,
    SeButton2 = 11016,
    SeSonar = 11017,
    UICartoon = 20000,
    UITutorialFishLayoutGroupItem = 30007,
};
