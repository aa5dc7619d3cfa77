#pragma once
// Acceleration along the device's x, y and z axes in units of gravity, delivered between frames
// at each listener's requested interval. Sources: the device's sensor, the desktop keyboard
// tilt, or a reading injected by a test or by drive.
#include <functional>

namespace engine {

using AccelerometerListener = std::function<void(double x, double y, double z)>;

class Accelerometer {
  public:
    static bool IsSupported();
    // One listener per owner; adding again replaces it.
    static void AddListener(const void* owner, double intervalMs, AccelerometerListener fn);
    static void RemoveListener(const void* owner);
    static int ListenerCount();

    static void SetReading(double x, double y, double z);
    static void GetReading(double& x, double& y, double& z);
    // Called by the frame loop: delivers readings to every listener whose interval has passed.
    static void Advance(double ms);
    static void Reset();
};

}  // namespace engine
