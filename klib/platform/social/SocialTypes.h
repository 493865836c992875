#pragma once

namespace KLib {

/// SocialPlatform knows this as ePlatform.
enum class eSocialPlatform { None, Guest, FaceBook, Google, Apple, Twitter, Line };

} // namespace KLib
