// What the fuzz harnesses share: handing an input to a reader as a file,
// quieting Qt's warnings, and failing loudly when a property breaks.
#pragma once

#include "Graphics.h"

#include <QtGlobal>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

// Reports a broken property and aborts, which libFuzzer records as a crash
// with the input that caused it.
[[noreturn]] inline void FuzzFail(const std::string& What) {
  std::fprintf(stderr, "Property broken: %s\n", What.c_str());
  std::abort();
}

// Writes the input over FileName, as the readers only take file names.
inline void WriteInputFile(const std::string& FileName, const std::uint8_t* Data,
                           std::size_t Size) {
  const int Fd = ::open(FileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (Fd < 0) FuzzFail("cannot write " + FileName);
  std::size_t Done = 0;
  while (Done < Size) {
    const ssize_t Put = ::write(Fd, Data + Done, Size - Done);
    if (Put <= 0) FuzzFail("cannot write " + FileName);
    Done += std::size_t(Put);
  }
  ::close(Fd);
}

// A scratch file in a folder of its own, removed when the harness ends.
inline const std::string& ScratchFile() {
  static const std::string Name = [] {
    const char* Tmp = std::getenv("TMPDIR");
    static std::string Dir = std::string(Tmp && *Tmp ? Tmp : "/tmp") + "/vm-fuzz-XXXXXX";
    if (!::mkdtemp(Dir.data())) FuzzFail("cannot make a scratch folder");
    std::atexit([] {
      ::unlink((Dir + "/input").c_str());
      ::rmdir(Dir.c_str());
    });
    return Dir + "/input";
  }();
  return Name;
}

// Qt's warnings about damaged pictures would drown libFuzzer's output.
inline void QuietQt() {
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

// A picture a reader accepted: a size, a pixel for every place, each one
// opaque (pictures are kept as 0xFFRRGGBB words whatever the file held).
// Left out of the coverage the fuzzer follows, which would only slow it.
__attribute__((no_sanitize("coverage"))) inline void CheckPicture(const TBitmap& Picture) {
  const int W = Picture.Width(), H = Picture.Height();
  if (W <= 0 || H <= 0) FuzzFail("a picture was read with no pixels");
  const std::uint32_t* Bits = Picture.Bits();
  const std::size_t Count = std::size_t(W) * std::size_t(H);
  for (std::size_t I = 0; I < Count; ++I)
    if ((Bits[I] >> 24) != 0xFF) FuzzFail("a pixel is not opaque");
}
