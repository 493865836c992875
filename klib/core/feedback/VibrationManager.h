#pragma once

#include "klib/core/object/Singleton.h"

namespace KLib {

/// How a platform vibrates; this base does not. Times are milliseconds.
class Vibration {
public:
    virtual ~Vibration() = default;

    virtual void vibrate(std::int64_t /*duration*/) {}
    virtual void vibrate(const std::vector<std::int64_t>& /*pattern*/, int /*repeat*/) {}
    virtual void cancel() {}
};

/// A motor that takes durations and patterns.
class VibrationAndroid : public Vibration {
public:
    void vibrate(std::int64_t duration) override;
    void vibrate(const std::vector<std::int64_t>& pattern, int repeat) override;
    void cancel() override;
};

/// A motor with one fixed buzz.
class VibrationIos : public Vibration {
public:
    void vibrate(std::int64_t duration) override;
    void vibrate(const std::vector<std::int64_t>& pattern, int repeat) override;
};

/// Vibrates in the platform's way whenever the subclass allows it.
class VibrationManagerBase {
public:
    enum class eIntensity { High, Mid, Low };
    enum class ePlatform { Android, Ios, Other };

    virtual ~VibrationManagerBase() = default;

    virtual void initialize(ePlatform platform);
    virtual void Dispose(bool /*disposing*/ = true) {}
    virtual bool isEnable() const = 0;

    virtual void vibrate(eIntensity intensity) { vibrate(getIntensityDuration(intensity)); }
    virtual void vibrate(std::int64_t duration);
    virtual std::int64_t getIntensityDuration(eIntensity intensity) const;

protected:
    virtual std::unique_ptr<Vibration> createAndroid() { return std::make_unique<VibrationAndroid>(); }
    virtual std::unique_ptr<Vibration> createIos() { return std::make_unique<VibrationIos>(); }

private:
    std::unique_ptr<Vibration> m_vibration = std::make_unique<Vibration>();
};

template <class T>
class VibrationManager : public VibrationManagerBase, public NonMonoSingleton<T> {
};

} // namespace KLib
