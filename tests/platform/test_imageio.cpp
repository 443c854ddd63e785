// Reading BMP and JPEG files, the size check on their headers, writing BMP
// files.
#include "FileAccess.h"
#include "Graphics.h"
#include "Hostile.h"
#include "SysUtils.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A colour for every pixel of the test pictures, all different.
TColor Sample(int X, int Y) { return RGB(40 * X + 3, 60 * Y + 5, 200 - 17 * X - 9 * Y); }

// Appends the low byte first, the order BMP headers use, whatever the byte order of the machine.
// Bits above the low 16 are dropped, so 0x0102 goes out as 02 01.
void Put16(std::string& B, std::uint32_t V) {
  B += char(V & 0xFF);
  B += char((V >> 8) & 0xFF);
}
// The low half goes first, so the four bytes are little-endian too. A negative number cast to
// unsigned keeps its two's complement form: -3 arrives as 0xFFFFFFFD and is written FD FF FF FF,
// which a reader takes as -3 again.
void Put32(std::string& B, std::uint32_t V) {
  Put16(B, V & 0xFFFF);
  Put16(B, V >> 16);
}

// A BMP file of 8 (with a palette), 24 or 32 bits per pixel, rows stored
// bottom-up unless TopDown.
std::string MakeBmp(int Bits, int W, int H, bool TopDown = false) {
  // Gives each colour an index in the order it is first met. The size is read before the
  // insertion, and emplace leaves a colour already present alone, so the indexes stay dense from
  // 0. A 5 x 3 picture gets 15 entries; a picture with more than 256 colours would not fit the
  // one-byte indexes.
  std::map<TColor, int> Palette;
  if (Bits == 8)
    for (int Y = 0; Y < H; ++Y)
      for (int X = 0; X < W; ++X) Palette.emplace(Sample(X, Y), int(Palette.size()));
  // BMP rows are padded to whole groups of 4 bytes. For a width of 5, 24 bits give (120 + 31) / 32
  // * 4 = 16 bytes, 8 bits give 8 and 32 bits give 20.
  const int Stride = (W * Bits + 31) / 32 * 4;
  // The pixels start after the 14-byte file header, the 40-byte info header and 4 bytes for each
  // palette entry. With 15 colours that is 54 + 60 = 114; without a palette it is 54.
  const int Offset = 54 + int(Palette.size()) * 4;
  std::string B = "BM";
  Put32(B, Offset + Stride * H);
  Put32(B, 0);
  Put32(B, Offset);
  Put32(B, 40);
  Put32(B, W);
  // A negative height is how the format marks rows stored from the top down. It must agree with
  // the row order chosen in the loop below, or the picture reads upside down.
  Put32(B, std::uint32_t(TopDown ? -H : H));
  Put16(B, 1);
  Put16(B, Bits);
  Put32(B, 0);
  Put32(B, Stride * H);
  Put32(B, 2835);
  Put32(B, 2835);
  Put32(B, Palette.size());
  Put32(B, 0);
  // Palette is sorted by colour, but the file's table is looked up by position, so the map is
  // turned round to write the entries in index order.
  std::map<int, TColor> ByIndex;
  for (auto [C, I] : Palette) ByIndex[I] = C;
  // Blue sits in the low byte of the packed value, so Put32 writes blue, green, red and a zero,
  // the layout of a BMP palette entry.
  for (auto [I, C] : ByIndex) Put32(B, GetBValue(C) | GetGValue(C) << 8 | GetRValue(C) << 16);
  for (int K = 0; K < H; ++K) {
    // K counts rows as stored, Y rows as seen. With H = 3 and bottom-up storage, Y runs 2, 1, 0.
    const int Y = TopDown ? K : H - 1 - K;
    std::string Row;
    for (int X = 0; X < W; ++X) {
      const TColor C = Sample(X, Y);
      if (Bits == 8) {
        Row += char(Palette[C]);
      } else {
        Row += char(GetBValue(C));
        Row += char(GetGValue(C));
        Row += char(GetRValue(C));
        // The fourth byte is left at zero. A loader that copied it into the bitmap would fail the
        // check for 0xFF in the top byte in BmpLoadTest.
        if (Bits == 32) Row += '\0';
      }
    }
    // Fills the row up to the stride: 15 bytes of 24-bit pixels become 16.
    Row.resize(std::size_t(Stride), '\0');
    B += Row;
  }
  return B;
}

// Runs Fn and passes only if it throws an E, or a class derived from it, with exactly this
// message. The handler for E stands first because one for std::exception would otherwise take any
// E derived from that class.
template <typename E>
void ExpectError(const std::function<void()>& Fn, const std::string& Text) {
  try {
    Fn();
    ADD_FAILURE() << "no error, expected: " << Text;
  } catch (const E& Error) {
    EXPECT_EQ(Error.Message(), Text);
  } catch (const std::exception& Other) {
    ADD_FAILURE() << "wrong error: " << Other.what();
  }
}

// Each test gets its own fixture object and so its own temporary folder, which goes with its
// contents when the fixture is destroyed. Tests can therefore use the same file names without
// meeting each other's files.
class ImageFileTest : public testing::Test {
 protected:
  QTemporaryDir Dir;
  std::string Path(const std::string& Name) { return Dir.path().toStdString() + "/" + Name; }
  std::string Write(const std::string& Name, const std::string& Bytes) {
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before its path is handed to a loader. An existing file of that name is replaced, which
    // the tests that write one name repeatedly rely on.
    std::ofstream(Path(Name), std::ios::binary) << Bytes;
    return Path(Name);
  }
  static std::string ReadAll(const std::string& P) {
    std::ifstream In(P, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
  }
  // A JPEG of coloured 8 x 8 blocks, as Qt writes it.
  std::string MakeJpeg(const std::string& Name, QImage::Format Format) {
    QImage Image(32, 16, QImage::Format_RGB32);
    for (int Y = 0; Y < 16; ++Y)
      for (int X = 0; X < 32; ++X) Image.setPixel(X, Y, BlockColour(X, Y));
    if (Format != QImage::Format_RGB32) Image = Image.convertToFormat(Format);
    // Kept after the conversion and before compression, so a grey JPEG is compared with grey
    // values and not with the block colours it came from.
    Written = Image;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be used
    // in a function that returns a string.
    EXPECT_TRUE(Image.save(QString::fromStdString(Path(Name)), "jpg", 100));
    return Path(Name);
  }
  QImage Written;  // the picture the last MakeJpeg compressed
  static QRgb BlockColour(int X, int Y) {
    static const QRgb Colours[] = {0xFF2040E0, 0xFFE0E020, 0xFF20C040, 0xFFF0F0F0,
                                   0xFF101010, 0xFFC02020, 0xFF808000, 0xFF4080C0};
    // Four blocks to a row, two rows: pixel (9, 10) gives 1 * 4 + 1 = 5, the colour 0xFFC02020.
    // Only X below 32 and Y below 16 stay inside the table.
    return Colours[(Y / 8) * 4 + X / 8];
  }
};

struct TBmpCase {
  int Bits;
  bool TopDown;
  TPixelFormat Format;
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// beside the one ImageFileTest already has.
class BmpLoadTest : public ImageFileTest, public testing::WithParamInterface<TBmpCase> {};

TEST_P(BmpLoadTest, ReadsPixelsAndTagsTheDepth) {
  const TBmpCase& C = GetParam();
  // Named .jpg on purpose: the file's name does not matter.
  const std::string File = Write("picture.jpg", MakeBmp(C.Bits, 5, 3, C.TopDown));
  for (bool Sniffed : {false, true}) {
    TBitmap B;
    B.SetSize(1, 1);
    // The counter is attached after SetSize, so only changes reported by the load itself are
    // counted.
    int Changes = 0;
    B.Canvas().OnChange = [&](const TRect&) { ++Changes; };
    if (Sniffed)
      B.LoadPictureFile(File);
    else
      B.LoadFromFile(File);
    ASSERT_EQ(B.Width(), 5);
    ASSERT_EQ(B.Height(), 3);
    EXPECT_EQ(B.PixelFormat(), C.Format);
    for (int Y = 0; Y < 3; ++Y)
      for (int X = 0; X < 5; ++X) EXPECT_EQ(B.Pixel(X, Y), Sample(X, Y)) << X << "," << Y;
    EXPECT_EQ(B.Bits()[0] >> 24, 0xFFu);
    EXPECT_GE(Changes, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Depths, BmpLoadTest,
                         testing::Values(TBmpCase{8, false, TPixelFormat::pf8bit},
                                         TBmpCase{24, false, TPixelFormat::pf24bit},
                                         TBmpCase{24, true, TPixelFormat::pf24bit},
                                         TBmpCase{32, false, TPixelFormat::pf32bit}));

TEST_F(ImageFileTest, BmpErrors) {
  // The whole file is 54 + 3 * 16 = 102 bytes. Dropping 10 leaves the last stored row incomplete,
  // and keeping 30 ends inside the headers.
  const std::string Good = MakeBmp(24, 5, 3);
  const std::string Jpeg = ReadAll(MakeJpeg("photo.jpg", QImage::Format_RGB32));
  QDir(Dir.path()).mkdir("folder.bmp");
  struct TCase {
    std::string Name;
    bool Exists;
    std::string Bytes;
    bool OpenError;
  } Cases[] = {
      {"none.bmp", false, "", true},
      {"folder.bmp", false, "", true},
      {"empty.bmp", true, "", false},
      {"text.bmp", true, "Velmora\r\nlevel\r\n", false},
      {"photo.bmp", true, Jpeg, false},
      {"short.bmp", true, Good.substr(0, Good.size() - 10), false},
      {"header.bmp", true, Good.substr(0, 30), false},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    // A case that does not exist is only named, not written. For folder.bmp the name leads to the
    // folder made above, which must fail to open just as a missing file does.
    const std::string File = C.Exists ? Write(C.Name, C.Bytes) : Path(C.Name);
    TBitmap B;
    B.SetSize(2, 2);
    // A marked pixel shows that the old contents survive a failed load, not only the old size.
    B.SetPixel(1, 1, clRed);
    for (bool Sniffed : {false, true}) {
      if (Sniffed && C.Name == "photo.bmp") continue;  // read as the JPEG it is
      auto Load = [&] { Sniffed ? B.LoadPictureFile(File) : B.LoadFromFile(File); };
      if (C.OpenError)
        ExpectError<EFOpenError>(Load, "Cannot open file " + File);
      else
        ExpectError<EInvalidGraphic>(Load, "Bitmap image is not valid");
      // A failed load leaves the picture as it was.
      EXPECT_EQ(B.Width(), 2);
      EXPECT_EQ(B.Pixel(1, 1), clRed);
    }
  }
}

TEST_F(ImageFileTest, JpegColourAndGrey) {
  for (QImage::Format F : {QImage::Format_RGB32, QImage::Format_Grayscale8}) {
    const std::string File = MakeJpeg("blocks.jpg", F);
    for (bool Sniffed : {false, true}) {
      TBitmap B;
      Sniffed ? B.LoadPictureFile(File) : B.LoadFromJpegFile(File);
      ASSERT_EQ(B.Width(), 32);
      ASSERT_EQ(B.Height(), 16);
      // The grey JPEG is expected to be tagged 24-bit as well, so callers see one format for both
      // kinds.
      EXPECT_EQ(B.PixelFormat(), TPixelFormat::pf24bit);
      // Block centres, away from the compression's edge ringing.
      for (int Y = 3; Y < 16; Y += 8)
        for (int X = 3; X < 32; X += 8) {
          // Compression loses detail even at quality 100, so each channel may differ by up to 8.
          // The points tested are X = 3, 11, 19, 27 and Y = 3, 11, one in each block.
          const QColor Want = QColor::fromRgb(Written.pixel(X, Y));
          const TColor Got = B.Pixel(X, Y);
          EXPECT_NEAR(GetRValue(Got), Want.red(), 8) << X << "," << Y;
          EXPECT_NEAR(GetGValue(Got), Want.green(), 8) << X << "," << Y;
          EXPECT_NEAR(GetBValue(Got), Want.blue(), 8) << X << "," << Y;
        }
    }
  }
}

TEST_F(ImageFileTest, JpegErrors) {
  const std::string Whole = ReadAll(MakeJpeg("whole.jpg", QImage::Format_RGB32));
  const std::string Bmp = Write("picture.bmp", MakeBmp(24, 4, 4));
  struct TCase {
    std::string Name, Bytes;
  } Cases[] = {
      {"cut.jpg", Whole.substr(0, Whole.size() * 2 / 3)},
      {"headeronly.jpg", Whole.substr(0, 40)},
      {"junk.jpg", std::string("\xFF\xD8\xFF") + std::string(200, 'x')},
      {"empty.jpg", ""},
      // A thousand scans of the same 8 x 8 picture: each would be decoded.
      {"manyscans.jpg", HostileFile("many-scans.jpg")},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    const std::string File = Write(C.Name, C.Bytes);
    TBitmap B;
    B.SetSize(2, 2);
    EXPECT_THROW(B.LoadFromJpegFile(File), EInvalidGraphic);
    // The empty file goes through LoadPictureFile in BmpErrors, where it gets the bitmap error.
    if (!C.Bytes.empty()) {
      EXPECT_THROW(B.LoadPictureFile(File), EInvalidGraphic);
    }
    EXPECT_EQ(B.Width(), 2);
  }
  TBitmap B;
  // libjpeg's own refusals carry the number of its message.
  const struct {
    std::string File;
    int Code;
  } Coded[] = {{Bmp, JERR_NO_SOI}, {Path("cut.jpg"), JWRN_JPEG_EOF}};
  // A BMP lacks the JPEG start marker, which libjpeg reports as an error. The early end of cut.jpg
  // is only a warning to libjpeg, yet the load must fail on it too. That file was written by the
  // loop above, so this part has to come after it.
  for (const auto& C : Coded) {
    try {
      B.LoadFromJpegFile(C.File);
      ADD_FAILURE() << C.File << " loaded";
    } catch (const EJpegError& E) {
      EXPECT_EQ(E.Code, C.Code) << C.File;
      EXPECT_STREQ(E.what(), "JPEG image is not valid");
    }
  }
  ExpectError<EFOpenError>([&] { B.LoadFromJpegFile(Path("none.jpg")); },
                           "Cannot open file " + Path("none.jpg"));
  ExpectError<EFOpenError>([&] { B.LoadPictureFile(Path("none.jpg")); },
                           "Cannot open file " + Path("none.jpg"));
  const std::string Text = Write("notes.txt", "just text");
  // Contents that do not begin like a JPEG are reported as a bad bitmap, whatever they are.
  ExpectError<EInvalidGraphic>([&] { B.LoadPictureFile(Text); }, "Bitmap image is not valid");
}

enum class TLoader { ldBmp, ldJpeg, ldSniffed };

// The caller's size check is asked with the header's size before anything
// is decoded: a refusal comes as EPictureSize even where decoding would have
// failed (the hostile files claim far more pixels than they hold, the cut
// files lose their pixel data), and a picture it accepts is decoded.
TEST_F(ImageFileTest, SizeCheckJudgesTheHeaderBeforeDecoding) {
  const std::string Bmp = MakeBmp(24, 5, 3);
  const std::string Jpeg = ReadAll(MakeJpeg("blocks.jpg", QImage::Format_RGB32));
  // Whole headers, and the first bytes of the pixel data.
  const std::string CutJpeg = Jpeg.substr(0, Jpeg.find("\xFF\xDA") + 20);
  // Leaves 92 of 102 bytes: the headers still give 5 x 3, so the size check can be asked, but
  // decoding runs out of pixels.
  const std::string CutBmp = Bmp.substr(0, Bmp.size() - 10);
  const struct {
    const char* Name;
    std::string Bytes;
    TLoader Loader;
    bool Accept;
    int Width, Height;  // the size asked about
    const char* Error;  // "size" for EPictureSize, "" when it loads
  } Rows[] = {
      {"huge-progressive", HostileFile("huge-progressive.jpg"), TLoader::ldJpeg, false, 60000,
       60000, "size"},
      {"huge-progressive", HostileFile("huge-progressive.jpg"), TLoader::ldSniffed, false, 60000,
       60000, "size"},
      {"huge-rle", HostileFile("huge-rle.bmp"), TLoader::ldBmp, false, 5600, 5600, "size"},
      {"huge-rle", HostileFile("huge-rle.bmp"), TLoader::ldSniffed, false, 5600, 5600, "size"},
      // Accepted, it is still refused by the overall pixel cap, from its header.
      {"huge-progressive", HostileFile("huge-progressive.jpg"), TLoader::ldJpeg, true, 60000, 60000,
       "JPEG image is not valid"},
      {"cut jpeg", CutJpeg, TLoader::ldJpeg, false, 32, 16, "size"},
      {"cut jpeg", CutJpeg, TLoader::ldJpeg, true, 32, 16, "JPEG image is not valid"},
      {"cut bmp", CutBmp, TLoader::ldBmp, false, 5, 3, "size"},
      {"cut bmp", CutBmp, TLoader::ldBmp, true, 5, 3, "Bitmap image is not valid"},
      {"empty jpeg", "", TLoader::ldJpeg, false, 0, 0, "size"},
      {"jpeg", Jpeg, TLoader::ldJpeg, true, 32, 16, ""},
      {"jpeg", Jpeg, TLoader::ldSniffed, true, 32, 16, ""},
      {"bmp", Bmp, TLoader::ldBmp, true, 5, 3, ""},
      {"bmp", Bmp, TLoader::ldSniffed, true, 5, 3, ""},
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(std::string(R.Name) + " loader " + std::to_string(int(R.Loader)) +
                 (R.Accept ? " accepted" : " refused"));
    // The name has no extension and is reused for each row, so nothing but the bytes can tell the
    // loader what it is reading.
    const std::string File = Write("picture", R.Bytes);
    // Records each question put to the check. The tests below want exactly one, even for the empty
    // file, which is asked about as 0 x 0.
    std::vector<std::pair<int, int>> Asked;
    const TSizeCheck Check = [&](int W, int H) {
      Asked.emplace_back(W, H);
      return R.Accept;
    };
    TBitmap B;
    B.SetSize(2, 2);
    std::string Error;
    try {
      if (R.Loader == TLoader::ldBmp) B.LoadFromFile(File, Check);
      if (R.Loader == TLoader::ldJpeg) B.LoadFromJpegFile(File, Check);
      if (R.Loader == TLoader::ldSniffed) B.LoadPictureFile(File, Check);
    } catch (const EPictureSize& E) {
      Error = "size";
      EXPECT_EQ(E.Width, R.Width);
      EXPECT_EQ(E.Height, R.Height);
      // The loader's usual text.
      EXPECT_EQ(E.Message(), R.Bytes.starts_with("BM") ? "Bitmap image is not valid"
                                                       : "JPEG image is not valid");
    } catch (const EInvalidGraphic& E) {
      Error = E.Message();
    }
    // Error is still empty only when the load threw nothing, which is what an empty string in the
    // row stands for.
    EXPECT_EQ(Error, R.Error);
    ASSERT_EQ(Asked.size(), 1u);
    EXPECT_EQ(Asked[0], std::make_pair(R.Width, R.Height));
    // A loaded picture has the size that was asked about; after a refusal or a failed decode the
    // bitmap keeps its 2 x 2.
    EXPECT_EQ(B.Width(), Error.empty() ? R.Width : 2);
    EXPECT_EQ(B.Height(), Error.empty() ? R.Height : 2);
  }
}

// Every loader reads through the file gate: a picture over 16 MiB, whatever
// it begins with, is refused before it is decoded.
TEST_F(ImageFileTest, PicturesOverTheLimitCannotBeOpened) {
  const std::string File = Path("big.bmp");
  for (const std::string& Start :
       {MakeBmp(24, 5, 3), ReadAll(MakeJpeg("b.jpg", QImage::Format_RGB32))}) {
    Write("big.bmp", Start);
    // truncate also lengthens a file, filling it with zeros, so the real start stays in place and
    // the size is one byte past the limit. The cast comes before the addition so the sum is done
    // in off_t.
    ASSERT_EQ(::truncate(File.c_str(), off_t(FileSizeLimit(TFileKind::fkPicture)) + 1), 0);
    TBitmap B;
    // The cause is said: the limit, not a file that cannot be opened.
    const std::string Said =
        "Cannot open file " + File + ": it is larger than 16 MiB, the most a picture may hold";
    // Both starts go to all three loaders. Even the loader for the other format must give this
    // message, which shows that the size is judged before the contents.
    ExpectError<EFOpenError>([&] { B.LoadFromFile(File); }, Said);
    ExpectError<EFOpenError>([&] { B.LoadFromJpegFile(File); }, Said);
    ExpectError<EFOpenError>([&] { B.LoadPictureFile(File); }, Said);
  }
}

TEST_F(ImageFileTest, SavesA24BitBmpThatReadsBack) {
  TBitmap B;
  B.SetSize(5, 3);
  for (int Y = 0; Y < 3; ++Y)
    for (int X = 0; X < 5; ++X) B.SetPixel(X, Y, Sample(X, Y));
  const std::string File = Path("saved.bmp");
  B.SaveToFile(File);
  const std::string Bytes = ReadAll(File);
  ASSERT_GE(Bytes.size(), 54u);
  EXPECT_EQ(Bytes.size(), 54u + 16u * 3u);  // rows padded to 4 bytes
  // Byte 28 is the low byte of the bits per pixel field: 14 bytes of file header and 14 into the
  // info header. The ASSERT on the length above keeps this index in range.
  EXPECT_EQ(Bytes[28], 24);

  TBitmap Back;
  Back.LoadFromFile(File);
  EXPECT_EQ(Back.PixelFormat(), TPixelFormat::pf24bit);
  ASSERT_EQ(Back.Width(), 5);
  for (int Y = 0; Y < 3; ++Y)
    for (int X = 0; X < 5; ++X) EXPECT_EQ(Back.Pixel(X, Y), Sample(X, Y));
  // Qt reads the file independently. A mistake made alike in saving and loading, such as swapped
  // channels or flipped rows, would pass the round trip above but fail here.
  EXPECT_EQ(QImage(QString::fromStdString(File)).pixel(4, 2), ColorToPixel(Sample(4, 2)));

  EXPECT_THROW(B.SaveToFile(Path("no/such/folder/x.bmp")), EWriteError);
  // Saving onto a folder's name must fail as well. The folder is not counted below, since
  // QDir::Files lists only files; Hidden adds dot files, so a leftover of a failed save under such
  // a name would be counted.
  QDir(Dir.path()).mkdir("taken");
  EXPECT_THROW(B.SaveToFile(Path("taken")), EWriteError);
  // Only the saved file is left behind.
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

}  // namespace
