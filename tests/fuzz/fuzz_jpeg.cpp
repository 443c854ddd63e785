// The JPEG reader on whatever bytes a picture file may hold: it reads a
// picture or raises the platform's error, within the fuzzer's time and
// memory limits.
#include "FuzzSupport.h"
#include "Graphics.h"
#include "SysUtils.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QuietQt();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  WriteInputFile(ScratchFile(), Data, Size);
  TBitmap Picture;
  try {
    Picture.LoadFromJpegFile(ScratchFile());
  } catch (const Exception&) {
    return 0;
  }
  CheckPicture(Picture);
  return 0;
}
