#pragma once

// The states of the play world. They stand apart from their machines so that messages can name them cheaply.

/// Also known as PlayStateMachine::eCase.
enum class ePlayState { Intro, Cartoon, Idle, MoveScene };

/// Also known as FishingStateMachine::eCase.
enum class eFishingState { Intro, Idle, Move, ControlPower, Casting, Reeling, ReelingEnd, Fail, ReelReturn };

/// Also known as CameraController::eCamera.
enum class eCameraState { None, Follow, CastingReady, Casting, Move, Idle, ReelingEnd, Intro };

/// Whether the player fishes one of the grounds or an event map.
enum class ePlayType { Normal, Event };

inline const char* nameOf(ePlayType type)
{
    return type == ePlayType::Event ? "Event" : "Normal";
}
