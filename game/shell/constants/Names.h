/*
 * Gathers the literal strings, and two characters, by which code refers to scenes, tags, pools,
 * sprites, shader properties, animation clips and fonts. The structs are only scopes: they hold no
 * state, and every value is fixed at compile time. The compiler can't check a string against the
 * thing it names, so a changed value has to change on both sides. The one function here turns a
 * grade number into its stars.
 */
#pragma once

#include <array>

// The names that code and content agree on.

/// Scenes to load.
struct eScene {
    // The case of the letters is part of each value: "LoadMap" and "loadmap" are different
    // strings.
    static constexpr const char* Start = "Start";
    static constexpr const char* Logo = "Logo";
    static constexpr const char* Play = "Play";
    static constexpr const char* MapEditor = "MapEditor";
    static constexpr const char* LoadData = "LoadData";
    static constexpr const char* Aquarium = "Aquarium";
    static constexpr const char* LoadMap = "LoadMap";
};

/// Object tags.
struct eTag {
    static constexpr const char* RootCanvas = "RootCanvas";
    // Differs from the clip eCrewAni::Hook, which is "hook" in lower case, so one can't stand in
    // for the other.
    static constexpr const char* Hook = "Hook";
    static constexpr const char* Boat = "Boat";
};

/// Pools of the game pool manager.
struct ePool {
    static constexpr const char* UITriggerTextEffect = "UITriggerTextEffect";
    static constexpr const char* UITriggerDontMoveTextEffect = "UITriggerDontMoveTextEffect";
    static constexpr const char* UITriggerGoldBonusTextEffect = "UITriggerGoldBonusTextEffect";
    static constexpr const char* WaterSplashEffect = "WaterSplashEffect";
    static constexpr const char* ChestGetEffect = "ChestGetEffect";
    static constexpr const char* ExclamationEffect = "ExclamationEffect";
    static constexpr const char* QuestionEffect = "QuestionEffect";
    static constexpr const char* UIChestGainItem = "UIChestGainItem";
    static constexpr const char* DisappearEffect = "DisappearEffect";
    static constexpr const char* FeedEffect = "FeedEffect";
    static constexpr const char* TapEffect = "TapEffect";
    static constexpr const char* MoveTool = "MoveTool";
    static constexpr const char* GoldCollectEffect = "GoldCollectEffect";
    static constexpr const char* UIFishInfoEffect = "UIFishInfoEffect";
};

/// Sprites that code asks for by name.
struct eSprite {
    // The value is the sprite's name and need not resemble the constant's: IconRod asks for
    // "icon_item_carbonrod".
    static constexpr const char* IconRod = "icon_item_carbonrod";
    static constexpr const char* IconReel = "icon_item_ironreel";
    static constexpr const char* IconFishLine = "icon_item_carbonline";
    static constexpr const char* IconStarOn = "icon_star";
    static constexpr const char* IconStarOff = "icon_star_off";
    static constexpr const char* IconWarning = "icon_warning_mark";
    static constexpr const char* IconGrade1 = "icon_item_grade1";
    static constexpr const char* IconGrade2 = "icon_item_grade2";
    static constexpr const char* IconGrade3 = "icon_item_grade3";
    static constexpr const char* IconGrade4 = "icon_item_grade4";
    static constexpr const char* IconProfile = "icon_profile";
    static constexpr const char* IconNoads = "icon_noads";
    static constexpr const char* IconNoadsJp = "icon_noads_jp";
    static constexpr const char* IconPackage_1 = "icon_package_01";
    static constexpr const char* IconPackage_Jp_1 = "icon_package_jp_01";
};

/// Material properties.
struct eShaderPropertyName {
    // The leading underscore belongs to the property's name.
    static constexpr const char* Color = "_Color";
    static constexpr const char* Color1 = "_Color1";
    static constexpr const char* Color2 = "_Color2";
    static constexpr const char* Power = "_Power";
    static constexpr const char* WaterColorGradientStart = "_WaterColorGradientStart";
    static constexpr const char* WaterColorGradientEnd = "_WaterColorGradientEnd";
};

/// Clips of the crew.
struct eCrewAni {
    static constexpr const char* Idle = "idle";
    static constexpr const char* Casting = "casting";
    static constexpr const char* Hook = "hook";
    static constexpr const char* Reeling = "reeling";
};

/// Events that those clips raise.
struct eCrewAniEvent {
    // Has the same text as the clip eCrewAni::Casting but is a separate constant, so changing one
    // leaves the other as it was.
    static constexpr const char* Casting = "casting";
};

/// The names of the two usual fonts, and the resource paths of their Japanese replacements.
struct eFont {
    // The value decides which font is meant, not the constant's name: this one reads
    // "NotoSansCJKkr-Regular".
    static constexpr const char* SpoqaHanSansKR_R = "NotoSansCJKkr-Regular";
    static constexpr const char* SpoqaHanSansKR_T = "NotoSansCJKkr-Thin";
    // Unlike the two above, these carry a folder, so a comparison with a bare font name would
    // fail.
    static constexpr const char* SpoqaHanSansJP_R = "Font/SpoqaHanSansJP-Regular";
    static constexpr const char* SpoqaHanSansJP_T = "Font/SpoqaHanSansJP-Thin";
};

/// Units of a water depth.
struct eStringDistance {
    // These are single characters, not strings. Append them to a std::string; adding one to a
    // string literal would move the pointer instead.
    static constexpr char Meter = 'm';
    static constexpr char Yard = 'y';
};

/// The stars that show a bait's or a fish's size grade.
struct eStringGrade {
    // The index is the grade: entry 0 is empty and entry 7 has seven stars. A star takes several
    // bytes in UTF-8, so a string's length in bytes is not its grade.
    static constexpr std::array<const char*, 8> Grades = {"", "★", "★★", "★★★", "★★★★", "★★★★★", "★★★★★★", "★★★★★★★"};

    /// Empty for a grade that has no stars.
    static constexpr const char* get(int grade)
    {
        // With eight entries, 7 is the last valid grade, while -1 and 8 both give the empty
        // string. The result points to a literal, so it is never null and nobody has to free it.
        return grade >= 0 && grade < std::ssize(Grades) ? Grades[grade] : "";
    }
};
