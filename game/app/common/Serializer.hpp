// The saved state's text form: serialize() writes one orv::Value as text, unserialize() reads it
// back. The reader is a parser for exactly the grammar the writer produces; nothing in a text is
// ever executed, and a text that is not one whole value reads as nil.
//
// The format, as stored in the key-value store:
//   number   shortest form with at most 14 significant digits (1, 0.75, 1e+15, 1e-05); infinities
//            as 1e+9999 / -1e+9999, which read back as infinities
//   boolean  true / false
//   text     "..." with \" and \\, a line break as a backslash and a real line break, any other
//            control character (0-31, 127) as \<decimal code> (three digits when a digit follows)
//   table    "{", line break, then per entry "[" key "]=" value "," line break, then "}"
// The reader also takes white space between tokens, a sign on numbers, the escapes \n \t \r \a \b
// \f \v, and a missing comma after a table's last entry; of a key given twice the later wins.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/common/Value.hpp"

namespace orv {

// The text of value; nothing for nil. Fails (stage::Error) for a NaN number and for a table that
// contains itself, neither of which could be read back.
std::optional<std::string> serialize(const Value& value);

// The number's text as serialize() writes it ("1", "0.75", "1e+15").
std::string numberText(double number);

// Reads one value. Nil or an empty text gives nil; a number or a boolean is first turned into its
// text ("5", "true"); a table is a programming error ("can not unserialize a table type.").
Value unserialize(const Value& input);
Value unserialize(std::string_view text);
Value unserialize(const char* text);
Value unserialize(const std::string& text);

}  // namespace orv
