#include "bridges/android/Jvm.hpp"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <stdexcept>

#include "engine/platform/Utf16.hpp"

namespace test {

namespace {

std::mutex printedMutex;
std::string printed;

jint JNICALL keepOutput(FILE* stream, const char* format, va_list args) {
    char line[4096];
    // A va_list may be walked once; the copy feeds the buffer and leaves args intact for the
    // vfprintf below.
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(line, sizeof line, format, copy);
    va_end(copy);
    {
        std::lock_guard lock(printedMutex);
        printed += line;
    }
    // Still shown, so a failing run's log has it.
    std::vfprintf(stream, format, args);
    return n;
}

// The caller owns the local reference returned. With no Java code on the stack, FindClass asks the
// system loader, so this is the class path's AppActivity and not one that loadLibraryAsApplication
// brought in.
jclass hostClass(JNIEnv* env) {
    jclass host = env->FindClass("cc/orvane/main/AppActivity");
    if (!host) throw std::runtime_error("the test host's class is not on the class path");
    return host;
}

}  // namespace

Jvm& Jvm::instance() {
    static Jvm jvm;
    return jvm;
}

Jvm::Jvm() {
    std::string classPath = std::string("-Djava.class.path=") + PELU_TEST_JAVA_CLASSES;
    JavaVMOption options[] = {
        {const_cast<char*>(classPath.c_str()), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&keepOutput)},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = sizeof options / sizeof options[0];
    args.options = options;
    // An option the VM does not know makes creation fail, so the tests cannot run unnoticed
    // without the checker.
    args.ignoreUnrecognized = JNI_FALSE;
    if (JNI_CreateJavaVM(&vm_, reinterpret_cast<void**>(&env_), &args) != JNI_OK)
        throw std::runtime_error("JNI_CreateJavaVM failed");
}

std::string Jvm::output() const {
    std::lock_guard lock(printedMutex);
    return printed;
}

std::vector<std::string> Jvm::recorded(jclass given) const {
    // A given class gets a second local reference, so the DeleteLocalRef at the end suits both
    // cases and leaves the caller's own reference alone.
    jclass host = given ? static_cast<jclass>(env_->NewLocalRef(given)) : hostClass(env_);
    jmethodID method = env_->GetStaticMethodID(host, "recorded", "()[Ljava/lang/String;");
    auto lines = static_cast<jobjectArray>(env_->CallStaticObjectMethod(host, method));
    if (env_->ExceptionCheck()) throw std::runtime_error("AppActivity.recorded() threw");
    std::vector<std::string> out;
    const jsize count = env_->GetArrayLength(lines);
    for (jsize i = 0; i < count; ++i) {
        auto line = static_cast<jstring>(env_->GetObjectArrayElement(lines, i));
        const jchar* chars = env_->GetStringChars(line, nullptr);
        // UTF-16 is read rather than GetStringUTFChars, whose modified UTF-8 writes an emoji as
        // two three-byte surrogates instead of four bytes.
        out.push_back(
            stage::utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(chars),
                                                   static_cast<std::size_t>(env_->GetStringLength(line)))));
        env_->ReleaseStringChars(line, chars);
        // Freed in the loop: 200 recorded calls would otherwise hold 200 references at once, past
        // the checker's 32.
        env_->DeleteLocalRef(line);
    }
    env_->DeleteLocalRef(lines);
    env_->DeleteLocalRef(host);
    return out;
}

jclass Jvm::loadLibraryAsApplication(const std::string& library) const {
    jclass loader = env_->FindClass("cc/orvane/test/ApplicationLoader");
    if (!loader) throw std::runtime_error("the test loader's class is not on the class path");
    jmethodID load = env_->GetStaticMethodID(loader, "loadLibraryAsApplication",
                                             "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/Class;");
    jstring classes = env_->NewStringUTF(PELU_TEST_JAVA_CLASSES);
    jstring path = env_->NewStringUTF(library.c_str());
    auto host = static_cast<jclass>(env_->CallStaticObjectMethod(loader, load, classes, path));
    const bool threw = env_->ExceptionCheck();
    // Prints the Java stack trace and clears the exception, so the clean-up and the C++ throw
    // below leave none pending.
    if (threw) env_->ExceptionDescribe();
    env_->DeleteLocalRef(path);
    env_->DeleteLocalRef(classes);
    env_->DeleteLocalRef(loader);
    if (threw) throw std::runtime_error("loading the library as an application failed");
    return host;
}

void Jvm::clearHost() const {
    jclass host = hostClass(env_);
    env_->CallStaticVoidMethod(host, env_->GetStaticMethodID(host, "clear", "()V"));
    if (env_->ExceptionCheck()) throw std::runtime_error("AppActivity.clear() threw");
    env_->DeleteLocalRef(host);
}

// A null value sets the Java field to null, while "" sets an empty string.
void Jvm::setHostField(const char* name, const char* value) const {
    jclass host = hostClass(env_);
    jfieldID field = env_->GetStaticFieldID(host, name, "Ljava/lang/String;");
    std::u16string units = value ? stage::utf8ToUtf16(value) : u"";
    jstring text = value ? env_->NewString(reinterpret_cast<const jchar*>(units.data()),
                                           static_cast<jsize>(units.size()))
                         : nullptr;
    env_->SetStaticObjectField(host, field, text);
    if (text) env_->DeleteLocalRef(text);
    env_->DeleteLocalRef(host);
}

}  // namespace test

// The sanitizer build's hooks. The JVM catches its own SIGSEGVs (implicit null checks, safepoint
// polls), so the sanitizer must leave that signal to it; and the JVM keeps what it allocates for
// classes and threads until the process ends.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:allow_user_segv_handler=1";
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjava.so\n";
}
