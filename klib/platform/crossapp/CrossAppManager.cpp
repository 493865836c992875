/*
 * Fetches a list of apps as JSON, keeps it in m_appData and answers requests for it, for the icons
 * it names and for starting the apps on it. A list request takes one of four paths: a list already
 * received, the component's own list, that list sent through JSON and back, or a download. A
 * received list passes through SetRawJson and then CheckAppData, which fills in the flags that
 * JSON does not carry. Icons come from a PNG cache in the data folder, whose age is judged by the
 * list's version, so an icon asked for before the list is in is compared with version 0. Downloads
 * are polled once a frame.
 */
#include "klib/platform/crossapp/CrossAppManager.h"

#include "engine/app/Application.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Stage.h"
#include "engine/system/Files.h"
#include "engine/system/Format.h"
#include "engine/system/Http.h"
#include "engine/system/Preferences.h"
#include "services/Conditions.h"
#include "services/Device.h"

namespace CrossApp {
namespace {

// 2 << 20 is 2,097,152 bytes, or 2 MiB. The limit holds for the list and for each icon.
constexpr std::size_t MaxDownloadBytes = 2 << 20;

struct Registered {
    Ref<CrossAppManager> s_instance;
};

bool isFileId(const std::string& text)
{
    return isWord(text, "_-");
}

// The id becomes part of a file path, so it is checked here as well as by callers. A refused id
// throws, which is why IsExistImage tests the id before it asks for the path.
std::string iconPath(const std::string& fileId)
{
    if (!isFileId(fileId))
        throw std::invalid_argument(format("\"{0}\" is not a file id", fileId));
    return Application::current().options().dataDir / (fileId + ".png");
}

// Success is judged by the finished sprite, not by the picture, so a picture that gives an empty
// sprite is reported as a failure.
void answerWith(const CrossAppManager::ImageCallback& callback, std::optional<Picture> picture)
{
    const Sprite image = picture ? Sprite::fromPicture(std::move(*picture)) : Sprite();
    invokeIfSet(callback, static_cast<bool>(image), image);
}

} // namespace

void MainData::describe(Fields& fields)
{
    fields("package", package);
    fields("title", title);
    fields("desc", desc);
    fields.row("titleId", titleId, "String");
    fields.row("descId", descId, "String");
    fields("icon", icon);
    fields("iconLocalFileName", iconLocalFileName);
}

// `installed` is left out, so a list fresh from JSON has it false for every app until
// refreshInstalled runs.
void NormalData::describe(Fields& fields)
{
    fields("package", package);
    fields("title", title);
    fields.row("titleId", titleId, "String");
    fields("icon", icon);
    fields("iconLocalFileName", iconLocalFileName);
    fields("newUpdate", newUpdate);
}

void AppData::describe(Fields& fields)
{
    fields("ver", ver);
    fields("mainData", mainData);
    fields("normalDatas", normalDatas);
}

CrossAppManager& CrossAppManager::instance()
{
    Ref<CrossAppManager>& instance = perRun<Registered>().s_instance;
    if (!instance) {
        instance = Stage::current().find<CrossAppManager>();
        instance->object().keepAcrossScenes();
    }
    return *instance;
}

void CrossAppManager::describe(Fields& fields)
{
    fields("UrlPrefix", m_UrlPrefix);
    fields("InfoFieldId", m_InfoFieldId);
    fields("VersionSaveKey", m_VersionSaveKey);
    fields("timeout", m_timeout);
    fields("appData", m_appData);
}

void CrossAppManager::RequestAppData(ListCallback callback)
{
    startRoutine(CoResultAppData(m_InfoFieldId, std::move(callback)));
}

// The parameters are taken by value because the routine outlives the call that started it:
// references could dangle after the first co_await.
Routine CrossAppManager::CoResultAppData(std::string fileId, ListCallback callback)
{
    // Set only by CheckAppData, so a list that came through it is not fetched again. The Local
    // path leaves it false and looks up the installed apps anew on each request.
    if (m_recvSuccess) {
        invokeIfSet(callback, true);
    } else if (m_buildType == BuildType::Local) {
        refreshInstalled();
        invokeIfSet(callback, m_appData.has_value());
    } else if (m_buildType == BuildType::NetworkTest) {
        // The component's own list goes through the same parsing as a downloaded one. Without a
        // list the parse fails, m_appData stays empty and CheckAppData reports false.
        SetRawJson(GetRawJson());
        CheckAppData(callback);
    } else if (!canDownload(fileId)) {
        invokeIfSet(callback, false);
    } else {
        HttpTransfer download({.url = m_UrlPrefix + fileId, .timeoutSeconds = m_timeout, .maxBytes = MaxDownloadBytes});
        while (!download.poll())
            co_await nextFrame();
        if (download.response().ok() && SetRawJson(download.response().body))
            CheckAppData(callback);
        else
            invokeIfSet(callback, false);
    }
}

// Raises the stored version but never lowers it: with 4 stored, list 5 writes 5 and list 3 writes
// nothing. The installed flags are refreshed before the callback, which may read them at once.
void CrossAppManager::CheckAppData(const ListCallback& callback)
{
    if (m_appData) {
        Preferences& preferences = Application::current().preferences();
        if (preferences.getInt(m_VersionSaveKey) < m_appData->ver)
            preferences.setInt(m_VersionSaveKey, m_appData->ver);
        refreshInstalled();
        m_recvSuccess = true;
    }
    invokeIfSet(callback, m_appData.has_value());
}

bool CrossAppManager::SetRawJson(std::string_view rawJson)
{
    try {
        // The right-hand side is complete before the assignment, so a parse error leaves the old
        // list in place. A JSON null parses to an empty optional, whose value() throws and so
        // counts as a failure too.
        m_appData = fromJson<std::optional<AppData>>(rawJson, UnknownMembers::Ignore).value();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::string CrossAppManager::GetRawJson() const
{
    return toJson(m_appData);
}

// The pointer leads into m_appData and is good only until the next list replaces it. If a package
// is listed twice, the first entry wins.
const NormalData* CrossAppManager::GetAppData(const std::string& package) const
{
    if (!m_appData)
        return nullptr;
    const auto found = std::ranges::find(m_appData->normalDatas, package, &NormalData::package);
    return found == m_appData->normalDatas.end() ? nullptr : &*found;
}

void CrossAppManager::RequestImage(std::string fileId, ImageCallback callback)
{
    startRoutine(CoRequestImage(std::move(fileId), std::move(callback)));
}

Routine CrossAppManager::CoRequestImage(std::string fileId, ImageCallback callback)
{
    Preferences& preferences = Application::current().preferences();
    const std::string versionKey = std::string(VerstionIconPrefix) + fileId;
    // Read once, before any waiting, so the number stored with the icon is that of the list at the
    // time of the request, even if another list arrives during the download.
    const int version = m_appData ? m_appData->ver : 0;

    std::optional<Picture> picture;
    // With icon version 2 stored and list version 3, the cached file is passed over and the icon
    // is downloaded; with 3 stored, the file is used without touching the network.
    if (preferences.getInt(versionKey) >= version && IsExistImage(fileId)) {
        picture = LoadImage(fileId);
    } else if (canDownload(fileId)) {
        HttpTransfer download({.url = m_UrlPrefix + fileId, .timeoutSeconds = m_timeout, .maxBytes = MaxDownloadBytes});
        while (!download.poll())
            co_await nextFrame();
        if (download.response().ok())
            picture = Picture::decode(download.response().body);
        if (picture) {
            log::guarded([&] {
                // The file goes first. If writing it throws, the version is not recorded, and an
                // old file is not mistaken for a new one.
                SaveImage(*picture, fileId);
                preferences.setInt(versionKey, version);
            });
        }
    }
    answerWith(callback, std::move(picture));
}

void CrossAppManager::RequestLocalImage(const std::string& fileName, const ImageCallback& callback) const
{
    const Sprite image = Sprite::find(fileName);
    invokeIfSet(callback, static_cast<bool>(image), image);
}

bool CrossAppManager::IsExistImage(const std::string& fileId) const
{
    return isFileId(fileId) && fileExists(iconPath(fileId));
}

void CrossAppManager::SaveImage(const Picture& texture, const std::string& fileName) const
{
    writeFileAtomically(iconPath(fileName), texture.encodePng());
}

std::optional<Picture> CrossAppManager::LoadImage(const std::string& fileName) const
{
    return IsExistImage(fileName) ? Picture::decode(readFile(iconPath(fileName)).value_or("")) : std::nullopt;
}

bool CrossAppManager::IsAppInstalled(const std::string& packageName) const
{
    try {
        return services::isPackageName(packageName) && services::device().isAppInstalled(packageName);
    } catch (const std::exception& e) {
        log::info(format("exception{0}", e.what()));
        return false;
    }
}

// The decision rests on the flag from the last refreshInstalled, not on a new look at the device.
// A package that is not among the normal entries skips the store branch and is launched directly;
// if that throws, the result is false.
bool CrossAppManager::StartApp(const std::string& packageName) const
{
    if (!services::isPackageName(packageName))
        return false;
    if (const NormalData* app = GetAppData(packageName); app && !app->installed) {
        StartStore(packageName);
        return false;
    }
    try {
        services::device().launchApp(packageName);
        return true;
    } catch (const std::exception& e) {
        log::info(format("exception{0}", e.what()));
        return false;
    }
}

void CrossAppManager::StartStore(const std::string& packageName) const
{
    if (services::isPackageName(packageName))
        services::device().openUrl("market://details?id=" + packageName);
}

bool CrossAppManager::canDownload(const std::string& fileId) const
{
    // The network is asked about last, only when the prefix and the id already allow a download.
    return !m_UrlPrefix.empty() && isFileId(fileId) && services::isReachable();
}

void CrossAppManager::refreshInstalled()
{
    if (!m_appData)
        return;
    for (NormalData& app : m_appData->normalDatas)
        app.installed = IsAppInstalled(app.package);
}

} // namespace CrossApp
