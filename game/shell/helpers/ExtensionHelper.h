/*
 * Offers one-line forwards for number texts and object positions. The integer functions all end in
 * NumberText::grouped, the floating-point ones in engine::format.
 */
#pragma once

#include "game/Prelude.h"
#include "game/shell/text/NumberText.h"

namespace engine {
// Declaring the class is enough, since Camera is only taken by reference here.
class Camera;
}

/// Numbers with thousands separators, grouped as the player's language groups them, and shortcuts on objects.
class ExtensionHelper {
public:
    static constexpr const char* strNumberFormat_0_N = "{0:N}";

    static std::string longComma(std::int64_t value) { return NumberText::grouped(value); }
    // Widening to 64 bits loses nothing, so int and short share one grouping.
    static std::string intComma(int value) { return longComma(value); }
    static std::string shortComma(std::int16_t value) { return longComma(value); }
    static std::string doubleCommma(double value) { return engine::format(strNumberFormat_0_N, value); }
    static std::string floatCommma(float value) { return engine::format(strNumberFormat_0_N, value); }

    static void setPositionVec2(Object& object, Vec2 position) { object.setPosition(position); }
    static void setLocalPositionVec2(Object& object, Vec2 position) { object.setLocalPosition(position); }
    static Vec2 getPositionVec2(const Object& object) { return object.position(); }
    static Vec2 getLocalPositionVec2(const Object& object) { return object.localPosition(); }
    // The reference is followed at once, so it must point to an object.
    static void setActive(const Ref<Object>& obj, bool active) { obj->setActive(active); }
    static Rect getRectViewPortToWorld(const Camera& cam);
};
