#pragma once

#include "engine/animation/Animator.h"
#include "klib/core/Prelude.h"

/// An animator's clips by name.
namespace KLib::AnimationHelper {

/// Null when there is none.
inline const Animator::Clip* findClip(const Animator& animator, std::string_view clipName)
{
    return animator.findClip(clipName);
}

/// In seconds; 0 when there is no such clip.
inline float getLength(const Animator& animator, std::string_view clipName)
{
    const Animator::Clip* const clip = findClip(animator, clipName);
    return clip ? clip->length : 0;
}

} // namespace KLib::AnimationHelper
