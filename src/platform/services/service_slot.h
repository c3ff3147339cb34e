#pragma once

namespace platform {

// The one installed backend of an outside service. The platform installs
// it at start-up and keeps it alive; tests install a scripted twin.
template <class Service>
class ServiceSlot {
 public:
  // Not owning; nullptr uninstalls. Returns the previous backend.
  static Service* Install(Service* backend) {
    Service* previous = installed_;
    installed_ = backend;
    return previous;
  }
  // Null while none is installed.
  static Service* Installed() { return installed_; }

 private:
  static inline Service* installed_ = nullptr;
};

// Installs a backend for the scope's lifetime and puts the previous one back.
template <class Service>
class ScopedService {
 public:
  explicit ScopedService(Service& backend) : previous_(ServiceSlot<Service>::Install(&backend)) {}
  ~ScopedService() { ServiceSlot<Service>::Install(previous_); }
  ScopedService(const ScopedService&) = delete;
  ScopedService& operator=(const ScopedService&) = delete;

 private:
  Service* previous_;
};

}  // namespace platform
