// Splitting a text into lines. Whatever the bytes, the lines must be the
// ones the line rules give when read the plain way (every line end made a
// LF, the text cut at its first NUL, a last line end adding nothing), must
// hold no line end or NUL, and must come back unchanged when written out
// with CR LF after each, as the editor saves them.
#include "FuzzSupport.h"
#include "SysUtils.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<std::string> PlainSplit(const std::string& Text) {
  std::string Joined;
  for (std::size_t I = 0; I < Text.size() && Text[I] != '\0'; ++I) {
    if (Text[I] == '\r') {
      Joined += '\n';
      if (I + 1 < Text.size() && Text[I + 1] == '\n') ++I;
    } else {
      Joined += Text[I];
    }
  }
  std::vector<std::string> Lines;
  if (Joined.empty()) return Lines;
  if (Joined.back() == '\n') Joined.pop_back();
  std::size_t Start = 0;
  for (;;) {
    const std::size_t Stop = Joined.find('\n', Start);
    Lines.push_back(Joined.substr(Start, Stop - Start));
    if (Stop == std::string::npos) return Lines;
    Start = Stop + 1;
  }
}

void ExpectLines(const TStringList& List, const std::vector<std::string>& Want, const char* Case) {
  if (List.Count() != int(Want.size())) FuzzFail(std::string(Case) + ": wrong number of lines");
  for (int I = 0; I < List.Count(); ++I) {
    if (List[I] != Want[std::size_t(I)]) FuzzFail(std::string(Case) + ": a line differs");
    if (List[I].find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
      FuzzFail(std::string(Case) + ": a line holds a line end or NUL");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string Text(reinterpret_cast<const char*>(Data), Size);
  const std::vector<std::string> Want = PlainSplit(Text);

  TStringList List;
  List.SetText(Text);
  ExpectLines(List, Want, "split");

  // Past either end is an error, never a read outside the list.
  for (const int Index : {-1, List.Count()}) {
    try {
      (void)List[Index];
      FuzzFail("an index past the end was answered");
    } catch (const EStringListError&) {
    }
  }

  std::string Saved;
  for (int I = 0; I < List.Count(); ++I) Saved += List[I] + "\r\n";
  TStringList Again;
  Again.SetText(Saved);
  ExpectLines(Again, Want, "written and read again");
  return 0;
}
