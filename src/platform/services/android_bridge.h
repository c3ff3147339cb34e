#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

// An object on the Java side of an Android build: a class, an activity, a
// plug-in object.
struct JavaObject {
  std::string className;
  int id = 0;
};
using JavaRef = std::shared_ptr<const JavaObject>;

// The engine's bridge to Java classes, as the device-health plug-ins need
// it. Only an Android build has one; elsewhere the game never reaches it.
class AndroidBridge {
 public:
  virtual ~AndroidBridge() = default;
  // The engine's host-activity class.
  virtual JavaRef HostActivityClass() = 0;
  virtual JavaRef GetStatic(const JavaRef& javaClass, const std::string& field) = 0;
  virtual JavaRef NewObject(const std::string& className, const std::vector<JavaRef>& arguments) = 0;
  // A static method called through an object of its class.
  virtual void CallStatic(const JavaRef& object, const std::string& method, const std::vector<JavaRef>& arguments) = 0;
  virtual bool CallBool(const JavaRef& object, const std::string& method) = 0;
};

// The installed bridge; throws std::runtime_error while none is.
AndroidBridge& InstalledAndroidBridge();

}  // namespace platform
