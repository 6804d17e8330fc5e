// Jvm: the one Java VM of a test process, created through JNI_CreateJavaVM with -Xcheck:jni and
// the test host's classes on its class path, as the Android application's VM would load the
// game's library. Everything the VM prints (the checker's warnings among it) is kept for the tests
// to read.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace test {

class Jvm {
  public:
    // Creates the VM on first use, on the calling thread (which stays attached).
    static Jvm& instance();

    JavaVM* vm() const { return vm_; }
    JNIEnv* env() const { return env_; }
    // What the VM printed since the start.
    std::string output() const;

    // The host's calls ("command\targument\thandle\tthread") and a fresh start for it; of the
    // class path's AppActivity, or of the given one.
    std::vector<std::string> recorded(jclass host = nullptr) const;
    void clearHost() const;
    void setHostField(const char* name, const char* value) const;

    // Has a class loader of its own, over the test classes and nothing of the system's class path
    // (an application's), load the library with System.load, as an Android application loads the
    // game's; returns that loader's AppActivity (a local reference).
    jclass loadLibraryAsApplication(const std::string& library) const;

  private:
    Jvm();
    JavaVM* vm_ = nullptr;
    JNIEnv* env_ = nullptr;
};

}  // namespace test
