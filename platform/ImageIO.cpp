// Reading and writing picture files: BMP through Qt's reader, JPEG through
// libjpeg, BMP writing by hand.
#include "FileAccess.h"
#include "Graphics.h"
#include "SysUtils.h"
#include "Translate.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// Larger pictures are refused rather than allocated: 16M pixels (a 4096 x
// 4096 picture, 64 MiB of our pixels) is far beyond anything the programs
// show, and keeps a decode with its copies well under half a gigabyte.
constexpr std::uint64_t MaxPixels = std::uint64_t(1) << 24;

std::uint32_t Le16(const std::string& B, std::size_t At) {
  return std::uint32_t(std::uint8_t(B[At])) | std::uint32_t(std::uint8_t(B[At + 1])) << 8;
}
std::uint32_t Le32(const std::string& B, std::size_t At) {
  return Le16(B, At) | Le16(B, At + 2) << 16;
}

TPixelFormat FormatForDepth(int Bits, bool FiveSixFive) {
  switch (Bits) {
    case 1:
      return TPixelFormat::pf1bit;
    case 4:
      return TPixelFormat::pf4bit;
    case 8:
      return TPixelFormat::pf8bit;
    case 16:
      return FiveSixFive ? TPixelFormat::pf16bit : TPixelFormat::pf15bit;
    case 24:
      return TPixelFormat::pf24bit;
    case 32:
      return TPixelFormat::pf32bit;
    default:
      return TPixelFormat::pfDevice;
  }
}

std::string BmpError() { return Tr("ImageIO", "Bitmap image is not valid"); }
std::string JpegError() { return Tr("ImageIO", "JPEG image is not valid"); }

struct TBmpHeader {
  int Width, Height;
  TPixelFormat Format;
  bool RowsInFile;  // uncompressed rows, all of them within the file
};

// Checks the headers of a BMP file that Qt's reader would accept too
// leniently (it fills missing rows instead of failing), puts the size they
// give to Accept before anything is decoded, and returns that size and the
// pixel format the file holds.
TBmpHeader CheckBmpHeaders(const std::string& B, const TSizeCheck& Accept) {
  if (B.size() < 26 || B[0] != 'B' || B[1] != 'M') throw EInvalidGraphic(BmpError());
  const std::uint64_t Offset = Le32(B, 10);
  const std::uint32_t InfoSize = Le32(B, 14);
  std::int64_t Width, Height;
  int Bits;
  std::uint32_t Compression = 0;
  if (InfoSize == 12) {
    Width = Le16(B, 18);
    Height = Le16(B, 20);
    Bits = int(Le16(B, 24));
  } else {
    if (InfoSize < 40 || B.size() < 54) throw EInvalidGraphic(BmpError());
    Width = std::int32_t(Le32(B, 18));
    Height = std::int32_t(Le32(B, 22));
    Bits = int(Le16(B, 28));
    Compression = Le32(B, 30);
  }
  Height = std::llabs(Height);  // negative: rows stored top-down
  if (Width <= 0 || Height == 0 || Height > std::numeric_limits<int>::max())
    throw EInvalidGraphic(BmpError());
  if (Accept && !Accept(int(Width), int(Height)))
    throw EPictureSize(int(Width), int(Height), BmpError());
  if (std::uint64_t(Width) * std::uint64_t(Height) > MaxPixels) throw EInvalidGraphic(BmpError());
  bool FiveSixFive = false;
  const bool Uncompressed = Compression == 0 || Compression == 3;
  if (Uncompressed) {
    const std::uint64_t Stride = (std::uint64_t(Width) * std::uint64_t(Bits) + 31) / 32 * 4;
    if (Offset + Stride * std::uint64_t(Height) > B.size()) throw EInvalidGraphic(BmpError());
    // Bit fields follow a 40-byte header; later headers hold them inside.
    if (Compression == 3 && Bits == 16 && B.size() >= 14 + 40 + 8)
      FiveSixFive = Le32(B, 14 + 40 + 4) == 0x07E0;
  }
  return {int(Width), int(Height), FormatForDepth(Bits, FiveSixFive), Uncompressed};
}

// libjpeg reports fatal errors through error_exit, which must not return:
// it leaves by an exception instead.
[[noreturn]] void JpegErrorExit(j_common_ptr Info) {
  throw EJpegError(Info->err->msg_code, JpegError());
}

// A warning (a scan cut short, corrupt data) makes the picture invalid: no
// need to decode the rest.
void JpegEmitMessage(j_common_ptr Info, int Level) {
  if (Level < 0) throw EJpegError(Info->err->msg_code, JpegError());
}

void JpegOutputMessage(j_common_ptr) {}

// Each scan of a progressive file passes over the whole picture again, so a
// small file of endless scans could keep the decoder busy for minutes. Real
// pictures have a dozen scans or so.
constexpr int MaxJpegScans = 500;

void JpegProgress(j_common_ptr Info) {
  if (Info->is_decompressor &&
      reinterpret_cast<j_decompress_ptr>(Info)->input_scan_number > MaxJpegScans)
    throw EInvalidGraphic(JpegError());
}

struct TJpegReader {
  jpeg_decompress_struct Info{};
  jpeg_error_mgr Err{};
  jpeg_progress_mgr Progress{};
  bool Created = false;
  ~TJpegReader() {
    if (Created) jpeg_destroy_decompress(&Info);
  }
};

bool IsBmp(const std::string& Bytes) {
  return Bytes.size() >= 2 && Bytes[0] == 'B' && Bytes[1] == 'M';
}
bool IsJpeg(const std::string& Bytes) { return Bytes.starts_with("\xFF\xD8\xFF"); }

}  // namespace

EPictureSize::EPictureSize(int Width, int Height, const std::string& Msg)
    : EInvalidGraphic(Msg), Width(Width), Height(Height) {}

EJpegError::EJpegError(int Code, const std::string& Msg) : EInvalidGraphic(Msg), Code(Code) {}

void TBitmap::LoadFromFile(const std::string& FileName, const TSizeCheck& Accept) {
  TakeBmp(ReadGuardedFile(FileName, TFileKind::fkPicture), Accept);
}

void TBitmap::LoadFromJpegFile(const std::string& FileName, const TSizeCheck& Accept) {
  TakeJpeg(ReadGuardedFile(FileName, TFileKind::fkPicture), Accept);
}

void TBitmap::LoadPictureFile(const std::string& FileName, const TSizeCheck& Accept) {
  const std::string Bytes = ReadGuardedFile(FileName, TFileKind::fkPicture);
  if (IsBmp(Bytes))
    TakeBmp(Bytes, Accept);
  else if (IsJpeg(Bytes))
    TakeJpeg(Bytes, Accept);
  else
    throw EInvalidGraphic(BmpError());
}

void TBitmap::TakeBmp(const std::string& Bytes, const TSizeCheck& Accept) {
  const TBmpHeader Header = CheckBmpHeaders(Bytes, Accept);
  QByteArray Array = QByteArray::fromRawData(Bytes.data(), qsizetype(Bytes.size()));
  QBuffer Buffer(&Array);
  Buffer.open(QIODevice::ReadOnly);
  QImageReader Reader(&Buffer, "bmp");
  // Uncompressed pictures of 24 and 32 bits come out of the reader in the
  // format the pixels are kept in, so they are read straight into fresh
  // pixels of the judged size (no larger than the file allows): a large
  // picture is then written once instead of three times. The reader makes a
  // picture of its own for any other format, or when the file turns out to
  // be another size.
  std::vector<std::uint32_t> Pixels;
  QImage Image;
  if (Header.RowsInFile &&
      (Header.Format == TPixelFormat::pf24bit || Header.Format == TPixelFormat::pf32bit)) {
    Pixels.resize(std::size_t(Header.Width) * std::size_t(Header.Height));
    Image = QImage(reinterpret_cast<uchar*>(Pixels.data()), Header.Width, Header.Height,
                   qsizetype(Header.Width) * 4, QImage::Format_RGB32);
  }
  const bool Read = Reader.read(&Image);
  // The picture must be the size that was judged.
  if (!Read || Image.isNull() || Image.width() != Header.Width || Image.height() != Header.Height)
    throw EInvalidGraphic(BmpError());
  if (Image.constBits() == reinterpret_cast<const uchar*>(Pixels.data())) {
    for (std::uint32_t& P : Pixels) P |= 0xFF000000u;
    Data = std::move(Pixels);
    W = Header.Width;
    H = Header.Height;
    if (Cnv.OnChange) Cnv.OnChange(TRect{0, 0, W, H});
  } else {
    Assign(Image);
  }
  Format = Header.Format;
}

void TBitmap::TakeJpeg(const std::string& Bytes, const TSizeCheck& Accept) {
  // An empty file is a picture of no size: it fails the caller's size check
  // if there is one, and is invalid in any case.
  if (Bytes.empty()) {
    if (Accept && !Accept(0, 0)) throw EPictureSize(0, 0, JpegError());
    throw EInvalidGraphic(JpegError());
  }

  TJpegReader R;
  R.Info.err = jpeg_std_error(&R.Err);
  R.Err.error_exit = JpegErrorExit;
  R.Err.emit_message = JpegEmitMessage;
  R.Err.output_message = JpegOutputMessage;
  jpeg_create_decompress(&R.Info);
  R.Created = true;
  R.Progress.progress_monitor = JpegProgress;
  R.Info.progress = &R.Progress;
  jpeg_mem_src(&R.Info, reinterpret_cast<const unsigned char*>(Bytes.data()),
               static_cast<unsigned long>(Bytes.size()));
  jpeg_read_header(&R.Info, TRUE);

  // The size is judged from the header alone: for a progressive file the
  // decoder allocates buffers for the whole picture as soon as it starts.
  const int IW = int(R.Info.image_width), IH = int(R.Info.image_height);
  if (Accept && !Accept(IW, IH)) throw EPictureSize(IW, IH, JpegError());
  const bool Cmyk = R.Info.jpeg_color_space == JCS_CMYK || R.Info.jpeg_color_space == JCS_YCCK;
  const bool Gray = R.Info.jpeg_color_space == JCS_GRAYSCALE;
  R.Info.out_color_space = Cmyk ? JCS_CMYK : Gray ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_calc_output_dimensions(&R.Info);
  const std::uint64_t OW = R.Info.output_width, OH = R.Info.output_height;
  if (OW == 0 || OH == 0 || OW * OH > MaxPixels) throw EInvalidGraphic(JpegError());
  jpeg_start_decompress(&R.Info);

  const int Components = R.Info.output_components;
  std::vector<JSAMPLE> Line(std::size_t(OW) * Components);
  std::vector<std::uint32_t> Pixels(std::size_t(OW * OH));
  while (R.Info.output_scanline < R.Info.output_height) {
    const std::size_t Y = R.Info.output_scanline;
    JSAMPROW Row = Line.data();
    if (jpeg_read_scanlines(&R.Info, &Row, 1) != 1) throw EInvalidGraphic(JpegError());
    std::uint32_t* Out = Pixels.data() + Y * OW;
    for (std::size_t X = 0; X < OW; ++X) {
      const JSAMPLE* S = Line.data() + X * Components;
      std::uint32_t Red, Green, Blue;
      if (Components == 1) {
        Red = Green = Blue = S[0];
      } else if (Components == 4) {
        // Adobe's CMYK JPEGs store the inks inverted.
        const bool Inverted = R.Info.saw_Adobe_marker;
        const std::uint32_t C = Inverted ? S[0] : 255 - S[0], M = Inverted ? S[1] : 255 - S[1],
                            Ye = Inverted ? S[2] : 255 - S[2], K = Inverted ? S[3] : 255 - S[3];
        Red = C * K / 255;
        Green = M * K / 255;
        Blue = Ye * K / 255;
      } else {
        Red = S[0];
        Green = S[1];
        Blue = S[2];
      }
      Out[X] = 0xFF000000u | Red << 16 | Green << 8 | Blue;
    }
  }
  jpeg_finish_decompress(&R.Info);

  Data = std::move(Pixels);
  W = int(OW);
  H = int(OH);
  Format = TPixelFormat::pf24bit;
  if (Cnv.OnChange) Cnv.OnChange(TRect{0, 0, W, H});
}

void TBitmap::Assign(const QImage& Image) {
  const QImage Source = Image.convertToFormat(QImage::Format_RGB32);
  const int NW = Source.width(), NH = Source.height();
  std::vector<std::uint32_t> Pixels(std::size_t(NW) * NH);
  for (int Y = 0; Y < NH; ++Y) {
    const auto* Row = reinterpret_cast<const std::uint32_t*>(Source.constScanLine(Y));
    std::uint32_t* Out = Pixels.data() + std::size_t(Y) * NW;
    for (int X = 0; X < NW; ++X) Out[X] = Row[X] | 0xFF000000u;
  }
  Data = std::move(Pixels);
  W = NW;
  H = NH;
  Format = FormatForDepth(Image.depth(), Image.format() == QImage::Format_RGB16);
  if (Cnv.OnChange && W > 0 && H > 0) Cnv.OnChange(TRect{0, 0, W, H});
}

void TBitmap::SaveToFile(const std::string& FileName) const {
  const std::uint32_t Stride = (std::uint32_t(W) * 3 + 3) & ~3u;
  const std::uint32_t ImageSize = Stride * std::uint32_t(H);
  std::string B(54 + std::size_t(ImageSize), '\0');
  auto Put16 = [&B](std::size_t At, std::uint32_t V) {
    B[At] = char(V & 0xFF);
    B[At + 1] = char((V >> 8) & 0xFF);
  };
  auto Put32 = [&](std::size_t At, std::uint32_t V) {
    Put16(At, V & 0xFFFF);
    Put16(At + 2, V >> 16);
  };
  B[0] = 'B';
  B[1] = 'M';
  Put32(2, 54 + ImageSize);
  Put32(10, 54);
  Put32(14, 40);
  Put32(18, std::uint32_t(W));
  Put32(22, std::uint32_t(H));
  Put16(26, 1);
  Put16(28, 24);
  Put32(34, ImageSize);
  Put32(38, 3780);  // 96 pixels per inch
  Put32(42, 3780);
  // Rows go bottom-up, each pixel as blue, green, red.
  for (int Y = 0; Y < H; ++Y) {
    char* Out = B.data() + 54 + std::size_t(H - 1 - Y) * Stride;
    const std::uint32_t* Row = Data.data() + std::size_t(Y) * W;
    for (int X = 0; X < W; ++X) {
      Out[X * 3] = char(Row[X] & 0xFF);
      Out[X * 3 + 1] = char((Row[X] >> 8) & 0xFF);
      Out[X * 3 + 2] = char((Row[X] >> 16) & 0xFF);
    }
  }
  WriteWholeFile(FileName, B);
}
