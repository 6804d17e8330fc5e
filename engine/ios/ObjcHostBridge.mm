#include "engine/ios/ObjcHostBridge.hpp"

#import <Foundation/Foundation.h>

#include <memory>
#include <mutex>
#include <utility>

#include "engine/core/MainQueue.hpp"
#include "engine/platform/Console.hpp"
#include "engine/platform/NativeHost.hpp"
#include "engine/platform/Utf16.hpp"

#if defined(__has_feature)
#if __has_feature(objc_arc)
#define STAGE_ARC 1
#endif
#endif
#ifndef STAGE_ARC
#define STAGE_ARC 0
#endif

static std::string stageString(NSString* string) {
    const NSUInteger length = [string length];
    std::u16string units(length, u'\0');
    [string getCharacters:reinterpret_cast<unichar*>(units.data()) range:NSMakeRange(0, length)];
    return stage::utf16ToUtf8(units);
}

namespace {

struct HandlerState {
    std::mutex mutex;
    stage::HostBridge::Callback callback;
};

}  // namespace

// What the host keeps to answer a command: the command's callback, handed the host's one value the
// first time the host calls it (later calls and a command without a callback do nothing). Its
// state is held through void*: Objective-C's type encoding of methods and fields knows no C++.
@interface StageScriptHandler : NSObject {
    void* state_;
}
- (id)initWithState:(void*)state;
- (void)callWithValue:(id)value;
@end

@implementation StageScriptHandler

// Takes over a HandlerState made with new.
- (id)initWithState:(void*)state {
    self = [super init];
    if (self)
        state_ = state;
    else
        delete static_cast<HandlerState*>(state);
    return self;
}

- (void)dealloc {
    delete static_cast<HandlerState*>(state_);
#if !STAGE_ARC
    [super dealloc];
#endif
}

- (void)callWithValue:(id)value {
    auto* state = static_cast<HandlerState*>(state_);
    stage::HostBridge::Callback callback;
    {
        std::lock_guard<std::mutex> lock(state->mutex);
        callback = std::move(state->callback);
        state->callback = nullptr;
    }
    if (!callback) return;
    std::string text;
    if (value)
        text = stageString([value isKindOfClass:[NSString class]] ? (NSString*)value : [value description]);
    stage::MainQueue::instance().post([callback = std::move(callback), text] { callback(text); });
}

@end

namespace stage {

namespace {

// Never nil, whatever the bytes: malformed UTF-8 becomes U+FFFD on the way.
NSString* toNSString(const std::string& text) {
    std::u16string units = utf8ToUtf16(text);
    return [NSString stringWithCharacters:reinterpret_cast<const unichar*>(units.data()) length:units.size()];
}

void answerEmpty(HostBridge::Callback callback) {
    if (callback) MainQueue::instance().post([callback = std::move(callback)] { callback(""); });
}

std::string exceptionText(NSException* exception) {
    std::string text = [exception name] ? stageString([exception name]) : "an exception";
    if (NSString* reason = [exception reason]) text += ": " + stageString(reason);
    return text;
}

}  // namespace

ObjcHostBridge::ObjcHostBridge(Target target) : target_(std::move(target)) {}

void ObjcHostBridge::install(const Target& target) {
    NativeHost::install("ios", [target] { return std::make_unique<ObjcHostBridge>(target); });
}

void ObjcHostBridge::call(const std::string& command, const std::string& argument, Callback callback) {
#if STAGE_ARC
    @autoreleasepool {
        send(command, argument, std::move(callback));
    }
#else
    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
    send(command, argument, std::move(callback));
    [pool drain];
#endif
}

void ObjcHostBridge::send(const std::string& command, const std::string& argument, Callback callback) {
    Class host = NSClassFromString(toNSString(target_.className));
    if (!host) {
        if (!reportedClass_)
            consoleLine("host: no class " + target_.className + ": commands to the iOS host are dropped");
        reportedClass_ = true;
        answerEmpty(std::move(callback));
        return;
    }
    const std::string where = "+[" + target_.className + " ";
    SEL registerMethod = NSSelectorFromString(toNSString(target_.registerName + ":"));
    SEL callMethod = NSSelectorFromString(toNSString(target_.callName + ":"));
    auto* state = new HandlerState;
    state->callback = std::move(callback);
    StageScriptHandler* handler = [[StageScriptHandler alloc] initWithState:state];
    // Whatever goes wrong, the handler is answered (with no value, at the next frame) unless the
    // host has it: a game waiting for the reply goes on as it would without a host.
    bool hostHasHandler = false;
    if (![host respondsToSelector:registerMethod]) {
        if (!reportedRegister_)
            consoleLine("host: " + where + target_.registerName +
                        ":] is missing: the host cannot answer commands");
        reportedRegister_ = true;
    } else {
        NSDictionary* record = [NSDictionary dictionaryWithObject:handler forKey:@"scriptHandler"];
        @try {
            [host performSelector:registerMethod withObject:record];
            hostHasHandler = true;
        } @catch (NSException* exception) {
            consoleLine("host: " + where + target_.registerName + ":] raised " + exceptionText(exception));
        }
    }
    if (![host respondsToSelector:callMethod]) {
        if (!reportedCall_)
            consoleLine("host: " + where + target_.callName +
                        ":] is missing: commands to the iOS host are dropped");
        reportedCall_ = true;
        hostHasHandler = false;
    } else {
        NSDictionary* record =
            [NSDictionary dictionaryWithObjectsAndKeys:toNSString(command), @"param1", toNSString(argument),
                                                       @"param2", nil];
        @try {
            [host performSelector:callMethod withObject:record];
        } @catch (NSException* exception) {
            consoleLine("host: " + where + target_.callName + ":] (\"" + command + "\") raised " +
                        exceptionText(exception));
            hostHasHandler = false;
        }
    }
    if (!hostHasHandler) [handler callWithValue:nil];
#if !STAGE_ARC
    [handler release];
#endif
}

}  // namespace stage
