/*
 * Turns a Value into text and reads such text back. Writing recurses through the value and appends
 * to one string; reading is a recursive descent that moves a single cursor over the text. Each
 * reading step returns false at the first mismatch, that false travels up through the enclosing
 * calls, and the caller gets nil for the whole text, never a partial value. Writing reports
 * trouble by throwing instead. The unserialize overloads for strings, C strings and Values all
 * hand their text to the string_view one.
 */
#include "app/common/Serializer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/DecimalText.hpp"
#include "engine/core/ErrorGuard.hpp"

namespace orv {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Tells whether a literal runs straight on into more word characters, which makes "true1" or
// "12ab" unreadable instead of a value with leftovers.
bool isWordChar(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// Collects the output of one serialize call in text. value and table call each other for nested
// tables, and open_ holds the chain of tables currently being written, outermost first.
class Writer {
  public:
    std::string text;

    void value(const Value& v) {
        switch (v.type()) {
            case Value::Type::Number:
                // numberText would give "nan", which the parser has no rule for, so NaN is stopped
                // before it reaches the text.
                if (std::isnan(v.asNumber())) throw stage::Error("can not serialize a NaN number.");
                text += numberText(v.asNumber());
                break;
            case Value::Type::Boolean:
                text += v.asBool() ? "true" : "false";
                break;
            case Value::Type::String:
                quoted(v.asString());
                break;
            case Value::Type::Table:
                table(v.asTable());
                break;
            case Value::Type::Nil:
                // Nil has no text form; serialize turns a nil root away before a Writer exists.
                break;
        }
    }

  private:
    std::vector<const Table*> open_;

    void quoted(const std::string& s) {
        text += '"';
        for (std::size_t i = 0; i < s.size(); ++i) {
            // Unsigned, because where char is signed the bytes from 128 up would be negative, pass
            // the c < 32 test and be escaped. This way UTF-8 text is copied unchanged.
            const auto c = static_cast<unsigned char>(s[i]);
            if (c == '"' || c == '\\') {
                text += '\\';
                text += static_cast<char>(c);
            } else if (c == '\n') {
                text += "\\\n";
            } else if (c < 32 || c == 127) {
                // A digit right after a short code would be read as part of it.
                const bool digitFollows = i + 1 < s.size() && isDigit(s[i + 1]);
                std::string code = std::to_string(c);
                // Byte 1 followed by the character 5 becomes \0015; unpadded it would be \15 and
                // read back as byte 15. Codes here are at most 127, so the size is 1 to 3 and the
                // subtraction can't wrap.
                if (digitFollows) code.insert(0, 3 - code.size(), '0');
                text += '\\';
                text += code;
            } else {
                text += static_cast<char>(c);
            }
        }
        text += '"';
    }

    void table(const Table& t) {
        // Compares addresses along the open chain only. A table that appears twice side by side is
        // therefore allowed: it is written out twice and reads back as two separate tables.
        for (const Table* open : open_) {
            if (open == &t) throw stage::Error("can not serialize a table that contains itself.");
        }
        open_.push_back(&t);
        text += "{\n";
        for (const auto& [key, entry] : t) {
            text += '[';
            value(key);
            text += "]=";
            value(entry);
            text += ",\n";
        }
        text += '}';
        open_.pop_back();
    }
};

// Deeper nesting than this is no saved state of ours; refusing it keeps a damaged or hostile text
// from exhausting the stack.
constexpr int MAX_DEPTH = 200;

// Reads one text once. It holds only a view, so the characters must outlive it, and after a
// failure the cursor and depth stay where they were, so an instance can't be reused.
class Parser {
  public:
    explicit Parser(std::string_view s) : s_(s) {}

    // The whole text as one value, or nil.
    Value parseAll() {
        Value result;
        if (!value(result)) return Value();
        skipSpace();
        // Anything but white space after the value voids it: "5 6" gives nil, not 5.
        return pos_ == s_.size() ? result : Value();
    }

  private:
    std::string_view s_;
    std::size_t pos_ = 0;
    int depth_ = 0;

    bool atEnd() const { return pos_ >= s_.size(); }
    // The '\0' at the end matches no token, digit or word character, so callers can test the next
    // character without a bounds check of their own.
    char peek() const { return atEnd() ? '\0' : s_[pos_]; }

    void skipSpace() {
        while (!atEnd() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r')) {
            ++pos_;
        }
    }

    // The first character alone decides the kind, so no rule ever has to back up. out is assigned
    // only on success.
    bool value(Value& out) {
        skipSpace();
        if (atEnd()) return false;
        const char c = s_[pos_];
        if (c == '{') return table(out);
        if (c == '"') return text(out);
        if (c == 't') return word("true", true, out);
        if (c == 'f') return word("false", false, out);
        if (c == '-' || c == '+' || c == '.' || isDigit(c)) return number(out);
        return false;
    }

    bool word(std::string_view w, bool meaning, Value& out) {
        if (s_.substr(pos_, w.size()) != w) return false;
        pos_ += w.size();
        if (isWordChar(peek())) return false;
        out = meaning;
        return true;
    }

    bool digits() {
        const std::size_t start = pos_;
        while (isDigit(peek()))
            ++pos_;
        return pos_ > start;
    }

    // Takes the sign off first and converts the bare digits: "-.5" yields the literal ".5", then
    // −0.5. Digits are needed on at least one side of the point, so "5." is read and "." is
    // refused.
    bool number(Value& out) {
        bool negative = false;
        if (peek() == '-' || peek() == '+') {
            negative = peek() == '-';
            ++pos_;
        }
        const std::size_t start = pos_;
        const bool whole = digits();
        bool fraction = false;
        if (peek() == '.') {
            ++pos_;
            fraction = digits();
        }
        if (!whole && !fraction) return false;
        const std::size_t mantissaEnd = pos_;
        if (peek() == 'e' || peek() == 'E') {
            ++pos_;
            if (peek() == '-' || peek() == '+') ++pos_;
            if (!digits()) return false;
        }
        // Refuses "0x10" and "1.2.3", whose first part alone would pass as a number.
        if (isWordChar(peek()) || peek() == '.') return false;

        const std::string_view literal = s_.substr(start, pos_ - start);
        double magnitude = 0;
        const auto [end, error] =
            stage::readDecimal(literal.data(), literal.data() + literal.size(), magnitude);
        // The same error covers both ends of the range. "1e+9999", the writer's form of infinity,
        // comes back as infinity here, while "1e-9999" becomes 0.
        if (error == std::errc::result_out_of_range) {
            magnitude =
                overflows(s_.substr(start, mantissaEnd - start), s_.substr(mantissaEnd, pos_ - mantissaEnd))
                    ? std::numeric_limits<double>::infinity()
                    : 0.0;
        } else if (error != std::errc() || end != literal.data() + literal.size()) {
            return false;
        }
        out = negative ? -magnitude : magnitude;
        return true;
    }

    // For a literal too large or too small for a double: whether it was too large. The decimal
    // exponent of its leading digit tells the two apart without doubt.
    static bool overflows(std::string_view mantissa, std::string_view exponentPart) {
        long long exponent = 0;
        if (!exponentPart.empty()) {
            // Skips the e. number() has already made sure that a digit follows the optional sign,
            // so this index exists.
            std::size_t i = 1;
            bool negative = false;
            if (exponentPart[i] == '-' || exponentPart[i] == '+') negative = exponentPart[i++] == '-';
            for (; i < exponentPart.size(); ++i) {
                // Ignoring further digits once the value reaches a billion keeps it under ten
                // billion, far from overflowing, however long the exponent is.
                if (exponent < 1'000'000'000) exponent = exponent * 10 + (exponentPart[i] - '0');
            }
            if (negative) exponent = -exponent;
        }
        const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
        const std::size_t firstNonZero = mantissa.find_first_not_of("0.");
        if (firstNonZero == std::string_view::npos) return false;
        // Power of ten of the first non-zero digit: "123.4" gives 3 − 0 − 1 = 2, and "0.05" gives
        // −(3 − 1) = −2.
        const long long leading = firstNonZero < point ? static_cast<long long>(point - firstNonZero) - 1
                                                       : -static_cast<long long>(firstNonZero - point);
        return leading + exponent > 0;
    }

    bool text(Value& out) {
        ++pos_;  // the opening quote
        std::string result;
        while (true) {
            if (atEnd()) return false;
            const char c = s_[pos_++];
            if (c == '"') break;
            if (c == '\n' || c == '\r') return false;  // a bare line break ends no text
            if (c != '\\') {
                result += c;
                continue;
            }
            if (atEnd()) return false;
            const char e = s_[pos_++];
            switch (e) {
                case 'n':
                    result += '\n';
                    break;
                case 't':
                    result += '\t';
                    break;
                case 'r':
                    result += '\r';
                    break;
                case 'a':
                    result += '\a';
                    break;
                case 'b':
                    result += '\b';
                    break;
                case 'f':
                    result += '\f';
                    break;
                case 'v':
                    result += '\v';
                    break;
                case '"':
                case '\\':
                    result += e;
                    break;
                case '\n':
                case '\r': {
                    // An escaped line break, also when written as a CR LF pair.
                    result += '\n';
                    const char other = e == '\n' ? '\r' : '\n';
                    if (peek() == other) ++pos_;
                    break;
                }
                default: {
                    if (!isDigit(e)) return false;
                    int code = e - '0';
                    // Takes at most three digits in all, stopping at the first non-digit: \65B is
                    // code 65, then a plain B.
                    for (int n = 1; n < 3 && isDigit(peek()); ++n)
                        code = code * 10 + (s_[pos_++] - '0');
                    if (code > 255) return false;
                    result += static_cast<char>(code);
                    break;
                }
            }
        }
        out = std::move(result);
        return true;
    }

    bool table(Value& out) {
        // The outermost table counts as 1, so 200 levels pass and the 201st is refused. Failing
        // paths leave depth_ raised, which is harmless because any failure ends the whole parse.
        if (++depth_ > MAX_DEPTH) return false;
        ++pos_;  // the opening brace
        Value result = Value::table();
        while (true) {
            skipSpace();
            if (peek() == '}') break;
            if (peek() != '[') return false;
            ++pos_;
            Value key;
            if (!value(key) || key.isTable()) return false;
            skipSpace();
            if (peek() != ']') return false;
            ++pos_;
            skipSpace();
            if (peek() != '=') return false;
            ++pos_;
            Value entry;
            if (!value(entry)) return false;
            result.set(key, std::move(entry));
            skipSpace();
            // After an entry only a comma or the closing brace may come. The loop then checks for
            // the brace first, which is why the writer's comma after the last entry is accepted,
            // while "{,}" fails for want of a '['.
            if (peek() == ',') {
                ++pos_;
            } else if (peek() != '}') {
                return false;
            }
        }
        ++pos_;  // the closing brace
        --depth_;
        out = std::move(result);
        return true;
    }
};

}  // namespace

// Fourteen digits don't preserve every double: 0.1 + 0.2 is written as "0.3" and reads back as the
// double nearest 0.3. Infinity is written as a literal beyond a double's range, which the parser
// maps back.
std::string numberText(double number) {
    if (std::isinf(number)) return number > 0 ? "1e+9999" : "-1e+9999";
    if (std::isnan(number)) return "nan";
    return stage::writeDecimal(number, 14);
}

std::optional<std::string> serialize(const Value& value) {
    if (value.isNil()) return std::nullopt;
    Writer writer;
    writer.value(value);
    // The explicit move is needed because a member of a local object isn't moved implicitly on
    // return.
    return std::move(writer.text);
}

Value unserialize(std::string_view text) {
    if (text.empty()) return Value();
    return Parser(text).parseAll();
}

Value unserialize(const char* text) {
    // Tested first because building a string_view from a null pointer is undefined.
    return text ? unserialize(std::string_view(text)) : Value();
}

Value unserialize(const std::string& text) {
    return unserialize(std::string_view(text));
}

Value unserialize(const Value& input) {
    switch (input.type()) {
        case Value::Type::Nil:
            return Value();
        case Value::Type::String:
            return unserialize(std::string_view(input.asString()));
        case Value::Type::Number:
            // Going through text rounds the number to 14 digits and turns NaN into nil. The
            // temporary string lives until the full expression ends, so the view stays valid
            // during the parse.
            return unserialize(std::string_view(numberText(input.asNumber())));
        case Value::Type::Boolean:
            return input.asBool() ? Value(true) : Value(false);
        case Value::Type::Table:
            break;
    }
    throw stage::Error(std::string("can not unserialize a ") + input.typeName() + " type.");
}

}  // namespace orv
