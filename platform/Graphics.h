// Pictures and canvases: the only code that touches pixels.
//
// A TBitmap owns a block of 32-bit pixels. Whatever format a file had, the
// pixels are kept as 0xFFRRGGBB words (the layout of a QImage in
// Format_RGB32), so a picture can be shown without conversion; the
// PixelFormat tag only records what the file held or what the caller asked
// for. Colours go in and out as TColor ($00BBGGRR).
//
// Raster rules, stated once:
// - Every drawing call is clipped to the picture; nothing outside it is
//   touched and no call fails on a rectangle that leaves the picture.
// - LineTo paints from the pen position up to, but not including, the end
//   point (Bresenham's stepping, the major axis advancing one pixel a step),
//   then moves the pen position to the end point. A pen wider than one pixel
//   paints a Width x Width square centred on each pixel of the thin line
//   (offset -(Width-1)/2, truncated); the end point stays excluded.
// - Rectangle(L, T, R, B) fills x = L..R-1, y = T..B-1 with the brush and
//   draws its outline, one pen width wide, on the edge pixels with the pen.
// - FillRect fills x = L..R-1, y = T..B-1 with the brush only.
// - CopyRect(Dest, Source canvas, Src) combines Src of the source onto Dest
//   by CopyMode: SRCCOPY takes the source, SRCAND ands it into the
//   destination, SRCPAINT ors it in. When Src and Dest differ in size the
//   picture is stretched by nearest-neighbour sampling (no blending): the
//   destination pixel (dx, dy) takes source pixel
//   Src.Left + (dx * SrcWidth) / DestWidth (and likewise vertically).
//   Source pixels outside the source picture read as black.
// - Draw(X, Y, Picture) copies the picture at its own size; a picture
//   whose Transparent flag is set leaves out its TransparentColor pixels.
// - TextOut fills the text's cell (TextWidth x TextHeight) with the brush
//   colour, then writes the text in the font colour.
#pragma once

#include "SysUtils.h"
#include "Types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class QImage;
class QPainter;

// Raster operations of CopyRect.
constexpr std::uint32_t SRCCOPY = 0x00CC0020;
constexpr std::uint32_t SRCAND = 0x008800C6;
constexpr std::uint32_t SRCPAINT = 0x00EE0086;
using TCopyMode = std::uint32_t;

enum class TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit };
enum class TTransparentMode { tmAuto, tmFixed };

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
};

struct TBrush {
  TColor Color = clWhite;
};

struct TFont {
  std::string Name = "Arial";
  TColor Color = clBlack;
  int Size = 8;  // points; a pixel height of Size * 96 / 72
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
};

class TBitmap;

// A caller's judgement of a picture's size, asked with the width and height
// a file's header gives before any pixel is decoded: true to go on.
using TSizeCheck = std::function<bool(int Width, int Height)>;

// A picture refused by the caller's size check. Its text is the loader's
// usual one ("Bitmap image is not valid", "JPEG image is not valid"); Width
// and Height are the size the header gave.
class EPictureSize : public EInvalidGraphic {
 public:
  EPictureSize(int Width, int Height, const std::string& Msg);
  int Width;
  int Height;
};

// A picture that libjpeg refused: Code is the number of its message (its
// error or the warning that made the picture invalid).
class EJpegError : public EInvalidGraphic {
 public:
  EJpegError(int Code, const std::string& Msg);
  int Code;
};

class TCanvas {
 public:
  explicit TCanvas(TBitmap& Owner) : Owner(Owner) {}
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen;
  TBrush Brush;
  TFont Font;
  TCopyMode CopyMode = SRCCOPY;

  // The area a paint handler is asked to repaint; the whole picture outside
  // a paint event.
  TRect ClipRect() const;
  void SetClipRect(const TRect& R) {
    Clip = R;
    HasClip = true;
  }
  void ResetClipRect() { HasClip = false; }

  TPoint PenPos() const { return Pos; }
  void MoveTo(int X, int Y) { Pos = {X, Y}; }
  void LineTo(int X, int Y);
  void Rectangle(int L, int T, int R, int B);
  void Rectangle(const TRect& R) { Rectangle(R.Left, R.Top, R.Right, R.Bottom); }
  void FillRect(const TRect& R);
  void CopyRect(const TRect& Dest, TCanvas& Source, const TRect& Src);
  void Draw(int X, int Y, TBitmap& Picture);
  int TextWidth(const std::string& Text);
  int TextHeight(const std::string& Text);
  void TextOut(int X, int Y, const std::string& Text);

  TColor Pixel(int X, int Y) const;
  void SetPixel(int X, int Y, TColor C);

  // Words and other smooth drawing that stay sharp at every zoom: Draw
  // paints the part R of the picture with a painter in the picture's
  // pixels (anti-aliased, clipped to R), at once. A window that shows the
  // picture larger is told through OnSharp and draws the part again at its
  // own size, over a blown-up copy of what lay under it, wherever the
  // picture still holds what Draw made there. Id names the part: drawing
  // one again replaces it.
  using TSharpDraw = std::function<void(QPainter&)>;
  void DrawSharp(int Id, const TRect& R, const TSharpDraw& Draw);
  std::function<void(int Id, const TRect& R, const QImage& Under, const TSharpDraw& Draw)> OnSharp;

  // Called with every rectangle this canvas has changed (already clipped),
  // so that a window showing the picture can refresh that part.
  std::function<void(const TRect&)> OnChange;

 private:
  void Changed(const TRect& R);
  TBitmap& Owner;
  TPoint Pos;
  TRect Clip;
  bool HasClip = false;
};

class TBitmap {
 public:
  TBitmap();
  ~TBitmap();
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return W; }
  int Height() const { return H; }
  // Resizing keeps the pixels that stay inside and makes new ones white.
  void SetSize(int NewWidth, int NewHeight);
  void SetWidth(int NewWidth) { SetSize(NewWidth, H); }
  void SetHeight(int NewHeight) { SetSize(W, NewHeight); }

  TPixelFormat PixelFormat() const { return Format; }
  void SetPixelFormat(TPixelFormat F) { Format = F; }

  bool Transparent = false;
  TTransparentMode TransparentMode = TTransparentMode::tmAuto;
  TColor TransparentColor = clBlack;

  // The picture loaders read the file through the file gate (FileAccess.h)
  // as a picture of at most 16 MiB. Accept, when given, is asked with the
  // header's width and height before anything is decoded; when it says no,
  // EPictureSize is raised. Pictures of over 2^26 pixels are refused in any
  // case. Errors: EFOpenError ("Cannot open file <path>") when the file is
  // missing or the gate refuses it, EInvalidGraphic when it is no valid
  // picture of its kind, EPictureSize as above. A failed load leaves the
  // picture as it was.
  //
  // Reads a BMP file, whatever the file name says ("Bitmap image is not
  // valid").
  void LoadFromFile(const std::string& FileName, const TSizeCheck& Accept = nullptr);
  // Reads a JPEG file through libjpeg ("JPEG image is not valid"; EJpegError
  // when libjpeg itself reported the fault). An empty file counts as a
  // picture of 0 x 0 for Accept.
  void LoadFromJpegFile(const std::string& FileName, const TSizeCheck& Accept = nullptr);
  // Reads a BMP or JPEG file, chosen by its first bytes, not its name;
  // neither: "Bitmap image is not valid".
  void LoadPictureFile(const std::string& FileName, const TSizeCheck& Accept = nullptr);
  // Builds the picture from a QImage of any format (used by generators,
  // tests and the image readers).
  void Assign(const QImage& Image);
  // Writes the picture as a 24-bit BMP file.
  void SaveToFile(const std::string& FileName) const;

  TCanvas& Canvas() { return Cnv; }
  TColor Pixel(int X, int Y) const;
  void SetPixel(int X, int Y, TColor C);

  // Raw 0xFFRRGGBB words, row after row, Width() per row.
  std::uint32_t* Bits() { return Data.data(); }
  const std::uint32_t* Bits() const { return Data.data(); }
  // A QImage over the pixels, without a copy; valid until the next resize.
  QImage AsQImage();

 private:
  // Decode a whole file's bytes, as the loaders above.
  void TakeBmp(const std::string& Bytes, const TSizeCheck& Accept);
  void TakeJpeg(const std::string& Bytes, const TSizeCheck& Accept);

  int W = 0;
  int H = 0;
  TPixelFormat Format = TPixelFormat::pfDevice;
  std::vector<std::uint32_t> Data;
  TCanvas Cnv;
};

// Fills R of the canvas white, leaving pen and brush white: a picture with
// nothing on it yet, as both programs start theirs.
void FillWhite(TCanvas& Canvas, const TRect& R);
// The whole picture, white.
void FillWhite(TBitmap& Picture);

// Converts between TColor ($00BBGGRR) and the stored 0xFFRRGGBB word.
constexpr std::uint32_t ColorToPixel(TColor C) {
  return 0xFF000000u | ((C & 0xFF) << 16) | (C & 0xFF00) | ((C >> 16) & 0xFF);
}
constexpr TColor PixelToColor(std::uint32_t P) {
  return ((P >> 16) & 0xFF) | (P & 0xFF00) | ((P & 0xFF) << 16);
}
