// Reading a whole number. Any text must give the value a plain decimal
// reading gives (an optional sign, one or more digits, nothing else, within
// 32 bits) or raise EConvertError naming the text; nothing else.
#include "FuzzSupport.h"
#include "SysUtils.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

std::optional<int> PlainDecimal(const std::string& Text) {
  std::size_t At = 0;
  const bool Negative = !Text.empty() && Text[0] == '-';
  if (!Text.empty() && (Text[0] == '-' || Text[0] == '+')) At = 1;
  if (At == Text.size()) return std::nullopt;
  for (std::size_t I = At; I < Text.size(); ++I)
    if (Text[I] < '0' || Text[I] > '9') return std::nullopt;
  // Leading zeros never overflow, so only the significant digits count.
  const std::size_t First = std::min(Text.find_first_not_of('0', At), Text.size());
  if (Text.size() - First > 10) return std::nullopt;
  std::int64_t Magnitude = 0;
  std::from_chars(Text.data() + First, Text.data() + Text.size(), Magnitude);
  const std::int64_t Value = Negative ? -Magnitude : Magnitude;
  if (Value < std::numeric_limits<int>::min() || Value > std::numeric_limits<int>::max())
    return std::nullopt;
  return int(Value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string Text(reinterpret_cast<const char*>(Data), Size);
  const std::optional<int> Want = PlainDecimal(Text);
  try {
    const int Got = StrToInt(Text);
    if (!Want) FuzzFail("a text that is no number was read as " + std::to_string(Got));
    if (Got != *Want) FuzzFail("read " + std::to_string(Got) + ", not " + std::to_string(*Want));
  } catch (const EConvertError& E) {
    if (Want) FuzzFail("the number " + std::to_string(*Want) + " was refused");
    // An error's text is a C string: it ends at a NUL of the text.
    const std::string Full = "'" + Text + "' is not a valid integer value";
    if (E.Message() != Full.substr(0, Full.find('\0')))
      FuzzFail("the error does not name the text: " + E.Message());
  }
  return 0;
}
