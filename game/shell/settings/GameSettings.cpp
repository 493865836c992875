/*
 * Maps the settings asset onto GameSettings and adds two decisions of its own: the language comes
 * from the device, and the server address depends on debug mode. Each describe names its struct's
 * fields and passes nested structs on as fields, so together they mirror the nesting of the asset.
 * A renamed string needs the same change in the asset.
 */
#include "game/shell/settings/GameSettings.h"

#include "game/shell/settings/DebugSettings.h"
#include "game/shell/text/LanguageHelper.h"

// Replaces the language that came with the asset.
void GameSettings::App::setLanguage()
{
    language = LanguageHelper::getDeviceLanguage();
}

const std::string& GameSettings::RealServer::getUrl() const
{
    // Debug mode is tested first, so a type left at Staging still gives the production address in
    // a normal run and the staging one in debug mode.
    if (!DebugSettings::instance().isDebugMode() || type == eType::Production)
        return url.production;
    return type == eType::Staging ? url.staging : url.development;
}

void GameSettings::Fishing::Trajectory::describe(Fields& fields)
{
    fields("angle", angle);
    fields("segment", segment);
}

void GameSettings::Fishing::FishingLine::describe(Fields& fields)
{
    fields("defaultFishLineDistance", defaultFishLineDistance);
    fields("lineRendererStartWidth", lineRendererStartWidth);
    fields("lineRendererEndWidth", lineRendererEndWidth);
    fields("stiffness", stiffness);
    fields("friction", friction);
    fields("particleInterval", particleInterval);
    fields("particleCount", particleCount);
    fields("gravity", gravity);
}

void GameSettings::Fishing::FishingHook::describe(Fields& fields)
{
    fields("hookingSpeed", hookingSpeed);
}

// A further grade needs a line here as well as a member, or its colour would not be read.
void GameSettings::Fishing::BaitGradeColor::describe(Fields& fields)
{
    fields("grade0", grade0);
    fields("grade1", grade1);
    fields("grade2", grade2);
    fields("grade3", grade3);
    fields("grade4", grade4);
}

void GameSettings::Fishing::describe(Fields& fields)
{
    fields("trajectory", trajectory);
    fields("fishingLine", fishingLine);
    fields("fishingHook", fishingHook);
    fields("baitGradeColor", baitGradeColor);
}

void GameSettings::App::describe(Fields& fields)
{
    fields("language", language);
    fields("privacyUrl", privacyUrl);
}

void GameSettings::Msg::describe(Fields& fields)
{
    fields("oneTimeProcessCount", oneTimeProcessCount);
}

void GameSettings::RealServer::Url::describe(Fields& fields)
{
    fields("development", development);
    fields("staging", staging);
    fields("production", production);
}

void GameSettings::RealServer::describe(Fields& fields)
{
    fields("type", type);
    fields("url", url);
}

void GameSettings::Social::Facebook::describe(Fields& fields)
{
    fields("friendLimit", friendLimit);
    fields("pageUrl", pageUrl);
}

void GameSettings::Social::describe(Fields& fields)
{
    fields("facebook", facebook);
}

// The top-level names leave out the prefix that the members carry.
void GameSettings::describe(Fields& fields)
{
    fields("fishing", m_fishing);
    fields("app", m_app);
    fields("msg", m_msg);
    fields("realServer", m_realServer);
    fields("social", m_social);
}
