/*
 * Carries the game's commands to one static Java method and brings the host's answers back to the
 * callbacks waiting for them. load() finds the class and the method, keeps them in one record
 * behind a mutex and installs the bridge; unload() empties the record, and a null VM there is what
 * call() takes as "no host". call() files its callback under a handle before it enters Java. The
 * answer comes in through nativeReply() and reply(), which takes the callback out of the table and
 * posts it to the MainQueue.
 */
#include "engine/android/JniHostBridge.hpp"

#include <memory>
#include <mutex>
#include <utility>

#include "engine/core/MainQueue.hpp"
#include "engine/platform/Console.hpp"
#include "engine/platform/NativeHost.hpp"
#include "engine/platform/Utf16.hpp"

namespace stage {

namespace {

// One record for the process. A non-null vm means loaded, and hostClass and method are then valid
// too: the global reference keeps the class from being unloaded, which would void the method ID.
struct Loaded {
    std::mutex mutex;
    JavaVM* vm = nullptr;
    jclass hostClass = nullptr;  // a global reference
    jmethodID method = nullptr;
    std::string className, methodName;
    // Set by the first command dropped for want of a host and cleared by load(), so a run of
    // dropped commands prints one line.
    bool reportedMissing = false;
};

Loaded& loaded() {
    static Loaded state;
    return state;
}

// Java strings are UTF-16; NewStringUTF would take "modified UTF-8", which real UTF-8 (an emoji, a
// NUL) is not, so the strings are made from UTF-16.
jstring newJavaString(JNIEnv* env, const std::string& text) {
    std::u16string units = utf8ToUtf16(text);
    // NewString counts UTF-16 units, not characters: "A" followed by an emoji outside the basic
    // plane has length 3.
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string fromJavaString(JNIEnv* env, jstring text) {
    if (!text) return "";
    const jsize length = env->GetStringLength(text);
    // These characters are not NUL-terminated, so the length read above has to travel with them;
    // they must be released after the conversion.
    const jchar* chars = env->GetStringChars(text, nullptr);
    if (!chars) return "";
    std::string out = utf16ToUtf8(
        std::u16string_view(reinterpret_cast<const char16_t*>(chars), static_cast<std::size_t>(length)));
    env->ReleaseStringChars(text, chars);
    return out;
}

// The pending exception, cleared, as its toString() ("java.lang.IllegalStateException: ...").
std::string takeException(JNIEnv* env) {
    jthrowable thrown = env->ExceptionOccurred();
    // JNI allows hardly any calls while an exception is pending, so it is cleared before
    // toString() is looked up. The local reference in thrown stays valid.
    env->ExceptionClear();
    if (!thrown) return "an exception";
    std::string text = "an exception";
    jclass type = env->GetObjectClass(thrown);
    jmethodID toString = env->GetMethodID(type, "toString", "()Ljava/lang/String;");
    if (toString) {
        auto described = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
        // toString() is Java code and may throw as well; that second exception is dropped and the
        // general text stays.
        if (env->ExceptionCheck())
            env->ExceptionClear();
        else if (described)
            text = fromJavaString(env, described);
        if (described) env->DeleteLocalRef(described);
    } else {
        env->ExceptionClear();
    }
    env->DeleteLocalRef(type);
    env->DeleteLocalRef(thrown);
    return text;
}

// The JNIEnv of the calling thread, attaching it when the JVM does not know it yet; a thread
// attached here is detached again when this goes.
class ThreadEnv {
  public:
    explicit ThreadEnv(JavaVM* vm) : vm_(vm) {
        jint got = vm->GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_6);
        // The thread was already attached, perhaps with Java frames below this call, so attached_
        // stays false and the destructor leaves it attached.
        if (got == JNI_OK) return;
        env_ = nullptr;
        if (got != JNI_EDETACHED) return;
        JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("stage host call"), nullptr};
#if defined(__ANDROID__)
        // Android's jni.h declares this parameter as JNIEnv**, the JDK's as void**.
        if (vm->AttachCurrentThread(&env_, &args) != JNI_OK) env_ = nullptr;
#else
        if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env_), &args) != JNI_OK) env_ = nullptr;
#endif
        attached_ = env_ != nullptr;
    }
    ~ThreadEnv() {
        if (attached_) vm_->DetachCurrentThread();
    }
    ThreadEnv(const ThreadEnv&) = delete;
    ThreadEnv& operator=(const ThreadEnv&) = delete;
    JNIEnv* get() const {
        return env_;
    }

  private:
    JavaVM* vm_;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

// What a missing or failing host answers: no value, on the UI thread, so a game waiting for the
// reply goes on as it would on a platform without a host.
void answerEmpty(HostBridge::Callback callback) {
    if (callback) MainQueue::instance().post([callback = std::move(callback)] { callback(""); });
}

void JNICALL nativeReply(JNIEnv* env, jclass, jint handle, jstring value) {
    JniHostBridge::reply(handle, fromJavaString(env, value));
}

}  // namespace

bool JniHostBridge::load(JavaVM* vm, const Target& target) {
    // Comes before the lock below because unload() takes the same mutex, which is not recursive. A
    // second load thus replaces the first and frees its class reference.
    unload();
    {
        // A failed load is told at the first command, as if it were the first.
        auto& state = loaded();
        std::lock_guard lock(state.mutex);
        state.reportedMissing = false;
    }
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
        consoleLine("host: the library was loaded outside a JVM thread; no Android host");
        return false;
    }
    jclass found = env->FindClass(target.className.c_str());
    if (!found) {
        consoleLine("host: no class " + target.className + " (" + takeException(env) +
                    "): commands to the Android host are dropped");
        return false;
    }
    jmethodID method = env->GetStaticMethodID(found, target.methodName.c_str(), CALL_SIGNATURE);
    if (!method) {
        consoleLine("host: " + target.className + " has no static " + target.methodName + CALL_SIGNATURE +
                    " (" + takeException(env) + "): commands to the Android host are dropped");
        env->DeleteLocalRef(found);
        return false;
    }
    if (!target.replyMethodName.empty()) {
        JNINativeMethod reply{const_cast<char*>(target.replyMethodName.c_str()),
                              const_cast<char*>(REPLY_SIGNATURE), reinterpret_cast<void*>(&nativeReply)};
        // A failure here leaves a Java exception pending, which takeException() clears so that the
        // JNI calls after it are allowed. Loading goes on.
        if (env->RegisterNatives(found, &reply, 1) != JNI_OK)
            consoleLine("host: " + target.className + " declares no native " + target.replyMethodName +
                        REPLY_SIGNATURE + " (" + takeException(env) + "): the host cannot answer the game");
    }
    // A reference from FindClass is local to this thread and this native call; call() needs one
    // that other threads can use later.
    auto global = static_cast<jclass>(env->NewGlobalRef(found));
    env->DeleteLocalRef(found);
    {
        auto& state = loaded();
        std::lock_guard lock(state.mutex);
        state.vm = vm;
        state.hostClass = global;
        state.method = method;
        state.className = target.className;
        state.methodName = target.methodName;
    }
    // Comes after the record is filled, so a bridge made by this factory finds its class and
    // method.
    NativeHost::install("android", [] { return std::make_unique<JniHostBridge>(); });
    return true;
}

void JniHostBridge::unload() {
    auto& state = loaded();
    std::lock_guard lock(state.mutex);
    if (!state.vm) return;
    if (state.hostClass) {
        ThreadEnv env(state.vm);
        // When the thread cannot be attached, the reference is not deleted, but the record is
        // emptied all the same.
        if (env.get()) env.get()->DeleteGlobalRef(state.hostClass);
    }
    state.vm = nullptr;
    state.hostClass = nullptr;
    state.method = nullptr;
    NativeHost::clear();
}

bool JniHostBridge::isLoaded() {
    auto& state = loaded();
    std::lock_guard lock(state.mutex);
    return state.vm != nullptr;
}

void JniHostBridge::call(const std::string& command, const std::string& argument, Callback callback) {
    auto& state = loaded();
    std::unique_lock lock(state.mutex);
    if (!state.vm) {
        if (!state.reportedMissing)
            consoleLine("host: no Android host is loaded: \"" + command +
                        "\" and later commands are dropped");
        state.reportedMissing = true;
        lock.unlock();
        answerEmpty(std::move(callback));
        return;
    }
    // The record is copied so that the lock can go before Java runs: a host that sends another
    // command from inside this call would otherwise wait for a mutex its own thread holds.
    JavaVM* vm = state.vm;
    jclass hostClass = state.hostClass;
    jmethodID method = state.method;
    const std::string where = state.className + "." + state.methodName;
    lock.unlock();

    ThreadEnv thread(vm);
    JNIEnv* env = thread.get();
    if (!env) {
        consoleLine("host: this thread could not be attached to the JVM: \"" + command + "\" is dropped");
        answerEmpty(std::move(callback));
        return;
    }
    // The callback is stored first because the host may answer from another thread, or before the
    // Java method has returned.
    const std::int32_t handle = callbacks().add(std::move(callback));
    jstring javaCommand = newJavaString(env, command);
    jstring javaArgument = javaCommand ? newJavaString(env, argument) : nullptr;
    if (javaCommand && javaArgument)
        env->CallStaticVoidMethod(hostClass, method, javaCommand, javaArgument, handle);
    // Covers two cases: the host threw, or a string could not be made and the Java method was
    // never called. If the host had replied before it threw, take() finds nothing and the callback
    // does not run twice.
    if (env->ExceptionCheck()) {
        consoleLine("host: " + where + "(\"" + command + "\") threw " + takeException(env));
        // The host failed with the call: no reply will come for its handle.
        answerEmpty(callbacks().take(handle));
    }
    // A native thread that stays attached may not return to Java for a long time, so its local
    // references are freed here by hand.
    if (javaArgument) env->DeleteLocalRef(javaArgument);
    if (javaCommand) env->DeleteLocalRef(javaCommand);
}

void JniHostBridge::reply(std::int32_t handle, const std::string& value) {
    if (handle == 0) return;
    Callback callback = callbacks().take(handle);
    if (!callback) {
        consoleLine("host: a reply for handle " + std::to_string(handle) +
                    ", which waits for none, is ignored");
        return;
    }
    // value is captured by copy, since the caller's string is gone by the time the queue runs
    // this.
    MainQueue::instance().post([callback = std::move(callback), value] { callback(value); });
}

HostCallbackTable& JniHostBridge::callbacks() {
    static HostCallbackTable table;
    return table;
}

}  // namespace stage
