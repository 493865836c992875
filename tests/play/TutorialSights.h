#pragma once

#include "game/Prelude.h"

class Tutorial;

/// What a player would find wrong with the step on the screen now: Grandpa Finn's box, the hand or Skip over a text,
/// a control or one of the step's own pictures that is drawn, or under one that is drawn later; any of them over what
/// the step's words speak of, the box over the aquarium's fish, the hand over its target's words; the box squeezed to
/// a word or two a line; and a hand whose fingertip is not on the control that the step points at. Each fault is one
/// sentence.
std::vector<std::string> faultsInSight(Tutorial& step);
