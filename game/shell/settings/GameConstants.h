#pragma once

#include <string>

/// Fixed names and paths.
class GameConstants {
public:
    static constexpr const char* SaveFileName = "LurewickData_001";
    static constexpr const char* SavePlayedTimeFileName = "LurewickPlayedTime_001";
    static constexpr const char* SaveRestoreFileName = "LurewickRestore_001";

    /// The pair, in Base64, that tables, saves and the cloud blob are encrypted with: the setting "Settings/Cipher".
    static const std::string& AESKey();
    static const std::string& AESIv();
    /// The maker's social page, from the game settings.
    static const std::string& FacebookUrl();
    static std::string ScreenShotPath();
};
