#pragma once

#include "engine/animation/Animator.h"

namespace engine {

/// An animated figure of the world. Its bones are its descendants, and its looks are their sprites.
class Skeleton final : public Animator {
public:
    Ref<Object> findBone(std::string_view name) const { return object().find(name); }
    /// Around its visible sprites as they are posed now, in the skeleton's own space.
    Rect bounds() const;
    float alpha() const;
    void setAlpha(float alpha);
};

/// Makes Animator and Skeleton available to templates.
void registerAnimationComponents();

} // namespace engine
