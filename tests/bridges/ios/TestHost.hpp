// The stand-in for the iOS host's AppController in the bridge's tests, seen from C++: what its two
// class methods received, in order, and the means to answer through the last script handler it
// was given, as the host would. Also a HalfController, which lacks commonCall:.
#pragma once

#include <string>
#include <vector>

namespace test {

struct IosHostCall {
    std::string method;             // "registerCallBackFunc:" or "commonCall:"
    std::vector<std::string> keys;  // of the record, sorted
    std::string param1, param2;     // commonCall:'s
    bool handlerAnswers = false;    // registerCallBackFunc:'s scriptHandler takes -callWithValue:
};

std::vector<IosHostCall> iosHostCalls();
// Forgets the calls and the handler; commands raise nothing.
void resetIosHost();
// The command whose commonCall: raises an NSException.
void raiseOnCommand(const std::string& command);
// Sends -callWithValue: to the last handler: a string, nil (text null), or a number.
void answerWithString(const char* text);
void answerWithNumber(int number);
// The same from a thread that Foundation has not seen, registered for the answer as hosts must.
void answerFromAnotherThread(const char* text);

}  // namespace test
