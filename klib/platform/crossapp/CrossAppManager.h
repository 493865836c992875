#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

/// The "more games" panel, which promotes the maker's other apps. It uses nothing of the rest of the framework.
namespace CrossApp {

using namespace engine;

/// The featured app.
struct MainData {
    std::string package;
    std::string title;
    std::string desc;
    /// Texts of the game's string table that stand in for `title` and `desc`, so that a list shipped with the game
    /// reads in the player's language. 0 where the list gives its own.
    int titleId = 0;
    int descId = 0;
    /// The icon's file id, for the network build types.
    std::string icon;
    std::string iconLocalFileName;

    void describe(Fields& fields);
};

/// An app in the list.
struct NormalData {
    std::string package;
    std::string title;
    /// As in MainData.
    int titleId = 0;
    std::string icon;
    std::string iconLocalFileName;
    bool newUpdate = false;
    /// Found out on this device; not part of the list's JSON.
    bool installed = false;

    void describe(Fields& fields);
};

struct AppData {
    /// A higher version makes the cached icons stale.
    int ver = 0;
    MainData mainData;
    std::vector<NormalData> normalDatas;

    void describe(Fields& fields);
};

/// Provides the list of apps and their icons, from its own template or from the network, and starts the apps.
/// What is downloaded is not trusted: a package name or file id with odd characters is refused wherever it is used.
class CrossAppManager : public Component {
public:
    enum class BuildType { Local, NetworkTest, NetworkLive };

    using ListCallback = std::function<void(bool hasList)>;
    using ImageCallback = std::function<void(bool success, const Sprite& image)>;

    static constexpr std::string_view VerstionIconPrefix = "ca_icon_";

    /// Found in the scene on first use and then kept across scenes. Throws when the scene has none.
    static CrossAppManager& instance();

    void describe(Fields& fields) override;

    BuildType buildType() const { return m_buildType; }
    void setBuildType(BuildType buildType) { m_buildType = buildType; }
    const std::optional<AppData>& appData() const { return m_appData; }

    void RequestAppData(ListCallback callback);
    /// Takes the current list as received.
    void CheckAppData(const ListCallback& callback);
    /// False, with the list unchanged, when the text is no list.
    bool SetRawJson(std::string_view rawJson);
    std::string GetRawJson() const;
    /// Among the normal entries only.
    const NormalData* GetAppData(const std::string& package) const;

    /// From the cache in the data folder when that is as new as the list, and otherwise from the network.
    void RequestImage(std::string fileId, ImageCallback callback);
    /// The art "CrossApp/<fileName>", at once.
    void RequestLocalImage(const std::string& fileName, const ImageCallback& callback) const;
    bool IsExistImage(const std::string& fileId) const;
    /// Throws when the file cannot be written.
    void SaveImage(const Picture& texture, const std::string& fileName) const;
    std::optional<Picture> LoadImage(const std::string& fileName) const;

    bool IsAppInstalled(const std::string& packageName) const;
    /// Opens the store page for a listed app that is not installed. Returns whether the app was launched.
    bool StartApp(const std::string& packageName) const;
    void StartStore(const std::string& packageName) const;

private:
    Routine CoResultAppData(std::string fileId, ListCallback callback);
    Routine CoRequestImage(std::string fileId, ImageCallback callback);
    bool canDownload(const std::string& fileId) const;
    void refreshInstalled();

    /// A public download link to which a file id is appended. None is shipped.
    std::string m_UrlPrefix;
    /// The list's file id.
    std::string m_InfoFieldId;
    std::string m_VersionSaveKey = "ca_version";
    float m_timeout = 15;
    std::optional<AppData> m_appData;
    bool m_recvSuccess = false;
    BuildType m_buildType = BuildType::NetworkLive;
};

} // namespace CrossApp
