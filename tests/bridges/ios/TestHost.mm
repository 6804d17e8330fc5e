#include "bridges/ios/TestHost.hpp"

#import <Foundation/Foundation.h>

#include <algorithm>
#include <mutex>
#include <thread>

namespace {

std::mutex mutex;
std::vector<test::IosHostCall> calls;
std::string raising;
id lastHandler = nil;

std::string text(id value) {
    return value ? std::string([[value description] UTF8String]) : std::string("(nil)");
}

void keep(const char* method, NSDictionary* record) {
    test::IosHostCall call;
    call.method = method;
    NSArray* keys = [record allKeys];
    for (NSUInteger i = 0; i < [keys count]; ++i)
        call.keys.push_back(text([keys objectAtIndex:i]));
    std::sort(call.keys.begin(), call.keys.end());
    call.param1 = text([record objectForKey:@"param1"]);
    call.param2 = text([record objectForKey:@"param2"]);
    id handler = [record objectForKey:@"scriptHandler"];
    call.handlerAnswers = [handler respondsToSelector:@selector(callWithValue:)];
    std::lock_guard<std::mutex> lock(mutex);
    if (handler) {
        [handler retain];
        [lastHandler release];
        lastHandler = handler;
    }
    calls.push_back(call);
}

void answer(id value) {
    id handler = nil;
    {
        std::lock_guard<std::mutex> lock(mutex);
        handler = [lastHandler retain];
    }
    [handler performSelector:@selector(callWithValue:) withObject:value];
    [handler release];
}

}  // namespace

@interface AppController : NSObject
+ (void)registerCallBackFunc:(NSDictionary*)record;
+ (void)commonCall:(NSDictionary*)record;
@end

@implementation AppController
+ (void)registerCallBackFunc:(NSDictionary*)record {
    keep("registerCallBackFunc:", record);
}
+ (void)commonCall:(NSDictionary*)record {
    keep("commonCall:", record);
    std::string command = text([record objectForKey:@"param1"]);
    bool raise;
    {
        std::lock_guard<std::mutex> lock(mutex);
        raise = !raising.empty() && command == raising;
    }
    if (raise)
        [NSException raise:@"BannerNotReady" format:@"the banner is not ready for %s", command.c_str()];
}
@end

@interface HalfController : NSObject
+ (void)registerCallBackFunc:(NSDictionary*)record;
@end

@implementation HalfController
+ (void)registerCallBackFunc:(NSDictionary*)record {
    keep("registerCallBackFunc:", record);
}
@end

namespace test {

std::vector<IosHostCall> iosHostCalls() {
    std::lock_guard<std::mutex> lock(mutex);
    return calls;
}

void resetIosHost() {
    std::lock_guard<std::mutex> lock(mutex);
    calls.clear();
    raising.clear();
    [lastHandler release];
    lastHandler = nil;
}

void raiseOnCommand(const std::string& command) {
    std::lock_guard<std::mutex> lock(mutex);
    raising = command;
}

void answerWithString(const char* value) {
    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
    answer(value ? [NSString stringWithUTF8String:value] : nil);
    [pool drain];
}

void answerWithNumber(int number) {
    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
    answer([NSNumber numberWithInt:number]);
    [pool drain];
}

void answerFromAnotherThread(const char* value) {
    std::thread host([value] {
        GSRegisterCurrentThread();
        answerWithString(value);
        GSUnregisterCurrentThread();
    });
    host.join();
}

}  // namespace test

// LeakSanitizer's hook, for the sanitizer build: the Objective-C runtime and Foundation keep what
// they allocate for classes and their tables until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libobjc.so\nleak:libgnustep-base.so\n";
}
