// Pixel rules of the canvas: lines, rectangles, copies, pictures and text.
#include "Graphics.h"
#include "Types.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

namespace {

// Draws on small in-memory pictures and reads the pixels back to pin down which pixels each canvas
// operation may touch. A TPicture paints its background first and only then starts recording, so
// Changes holds just the areas reported by the drawing under test. A typical test sets pen, brush
// or copy mode, draws, compares pixels with a golden set or a formula, and then checks that one
// operation gave one clipped change rectangle. Rectangles are half-open throughout: Right and
// Bottom lie one past the last pixel.
constexpr TColor Paper = 0x123456;

// A picture of the given size filled with Paper, recording every change.
struct TPicture {
  TBitmap B;
  std::vector<TRect> Changes;
  TPicture(int W, int H, TColor Fill = Paper) {
    B.SetSize(W, H);
    B.Canvas().Brush.Color = Fill;
    B.Canvas().FillRect(Rect(0, 0, W, H));
    // Hooked up after the background fill, or every picture would start with one change already
    // recorded. The callback keeps a pointer to this object, so a TPicture has to stay where it
    // was constructed.
    B.Canvas().OnChange = [this](const TRect& R) { Changes.push_back(R); };
  }
  TCanvas& C() { return B.Canvas(); }
  // Scans the whole bitmap, so a stray pixel anywhere makes a set comparison fail, not just a
  // wrong one on the expected shape.
  std::set<std::pair<int, int>> PixelsOf(TColor Colour) const {
    std::set<std::pair<int, int>> S;
    for (int Y = 0; Y < B.Height(); ++Y)
      for (int X = 0; X < B.Width(); ++X)
        if (B.Pixel(X, Y) == Colour) S.insert({X, Y});
    return S;
  }
};

using TPixels = std::set<std::pair<int, int>>;

TEST(IntersectRectTest, CommonAreaOrZero) {
  struct TCase {
    TRect A, B, Want;
    bool Shared;
  } Cases[] = {
      {Rect(0, 0, 10, 10), Rect(5, 5, 20, 20), Rect(5, 5, 10, 10), true},
      {Rect(0, 0, 10, 10), Rect(2, 3, 4, 5), Rect(2, 3, 4, 5), true},
      {Rect(0, 0, 10, 10), Rect(10, 0, 20, 10), Rect(0, 0, 0, 0), false},  // edges only touch
      {Rect(0, 0, 10, 10), Rect(-5, 20, 5, 30), Rect(0, 0, 0, 0), false},
  };
  for (const TCase& C : Cases) {
    // Starts from a value that no case expects, so a result left unwritten shows up. Without a
    // common area the result must be all zeros, not the old value.
    TRect D = Rect(9, 9, 9, 9);
    EXPECT_EQ(IntersectRect(D, C.A, C.B), C.Shared);
    EXPECT_EQ(D, C.Want);
  }
}

TEST(LineTest, GoldenPixels) {
  // Want holds the start point but not the end point. From (10,10) to (6,8), Y falls half a pixel
  // per step: the ideal 9.5 at X=9 gives 9 and the 8.5 at X=7 gives 8, so these ties go towards
  // the end. A line of no length paints nothing.
  struct TCase {
    TPoint From, To;
    TPixels Want;
  } Cases[] = {
      {{2, 3}, {6, 3}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
      {{4, 6}, {4, 2}, {{4, 6}, {4, 5}, {4, 4}, {4, 3}}},
      {{1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}}},
      {{10, 10}, {6, 8}, {{10, 10}, {9, 9}, {8, 9}, {7, 8}}},
      {{0, 0}, {1, 5}, {{0, 0}, {0, 1}, {0, 2}, {1, 3}, {1, 4}}},
      {{5, 5}, {5, 5}, {}},
  };
  for (const TCase& C : Cases) {
    TPicture P(12, 12);
    P.C().Pen.Color = clRed;
    P.C().MoveTo(C.From.X, C.From.Y);
    P.C().LineTo(C.To.X, C.To.Y);
    EXPECT_EQ(P.PixelsOf(clRed), C.Want)
        << C.From.X << "," << C.From.Y << " to " << C.To.X << "," << C.To.Y;
    // The pen moves to the end point even though that pixel is not painted, so the next LineTo
    // begins there and fills it in.
    EXPECT_EQ(P.C().PenPos(), C.To);
  }
}

// Every octant: the start is painted, the end is not, one pixel per step of
// the major axis, each pixel within half a pixel of the true line, and the
// pixels form a connected run.
class LineOctantTest : public testing::TestWithParam<TPoint> {};

TEST_P(LineOctantTest, StepsAlongTheMajorAxisAndStopsShort) {
  // The centre of a 41 by 41 picture. The end points used are at most 13 pixels away on either
  // axis, so clipping plays no part here.
  const TPoint From{20, 20};
  const TPoint To = GetParam();
  TPicture P(41, 41);
  P.C().Pen.Color = clWhite;
  P.C().MoveTo(From.X, From.Y);
  P.C().LineTo(To.X, To.Y);
  const TPixels Got = P.PixelsOf(clWhite);
  const int DX = To.X - From.X, DY = To.Y - From.Y;
  // One pixel per major step: from (20,20) to (33,25) that is max(13, 5) = 13 pixels.
  EXPECT_EQ(int(Got.size()), std::max(std::abs(DX), std::abs(DY)));
  EXPECT_TRUE(Got.count({From.X, From.Y}));
  EXPECT_FALSE(Got.count({To.X, To.Y}));
  for (auto [X, Y] : Got) {
    // Distance along the minor axis from the true line.
    if (std::abs(DX) >= std::abs(DY)) {
      // The divisor is the longer distance, which is not zero because no end point equals the
      // start. For the end (33,25) at X=23 the ideal is 20 + 5 * 3 / 13, about 21.15, so only Y=21
      // passes. The cast to double keeps the fraction.
      const double Ideal = From.Y + double(DY) * (X - From.X) / DX;
      EXPECT_LE(std::fabs(Y - Ideal), 0.5) << X << "," << Y;
    } else {
      const double Ideal = From.X + double(DX) * (Y - From.Y) / DY;
      EXPECT_LE(std::fabs(X - Ideal), 0.5) << X << "," << Y;
    }
    // Looks for a painted pixel among the eight neighbours. The start pixel is accepted without
    // one.
    const bool Linked =
        (X == From.X && Y == From.Y) || Got.count({X - 1, Y - 1}) + Got.count({X, Y - 1}) +
                                                Got.count({X + 1, Y - 1}) + Got.count({X - 1, Y}) +
                                                Got.count({X + 1, Y}) + Got.count({X - 1, Y + 1}) +
                                                Got.count({X, Y + 1}) + Got.count({X + 1, Y + 1}) >
                                            0;
    EXPECT_TRUE(Linked) << X << "," << Y;
  }
  // A LineTo reports once for the whole line, not once per pixel. The area must contain every
  // painted pixel; how tightly it fits is not checked here.
  ASSERT_EQ(P.Changes.size(), 1u);
  for (auto [X, Y] : Got) {
    const TRect& R = P.Changes[0];
    EXPECT_TRUE(X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom);
  }
}

// Seen from (20,20) these are eight slanted lines, one per octant, then the four axis directions
// and two exact diagonals, where both distances are equal.
INSTANTIATE_TEST_SUITE_P(Octants, LineOctantTest,
                         testing::Values(TPoint{33, 25}, TPoint{25, 33}, TPoint{15, 33},
                                         TPoint{7, 25}, TPoint{7, 15}, TPoint{15, 7}, TPoint{25, 7},
                                         TPoint{33, 15}, TPoint{33, 20}, TPoint{20, 33},
                                         TPoint{7, 20}, TPoint{20, 7}, TPoint{33, 33},
                                         TPoint{7, 7}));

TEST(LineTest, WidePenStampsSquaresAndLeavesTheEndPointOut) {
  // Width 2: squares at offset 0, so the last one (centred at x = 9)
  // reaches x = 10 but nothing beyond.
  TPicture P(20, 20);
  P.C().Pen.Color = clRed;
  P.C().Pen.Width = 2;
  P.C().MoveTo(5, 5);
  P.C().LineTo(10, 5);
  TPixels Want;
  // The pen stops at x = 5 to 9 and each square covers x and x + 1, which gives columns 5 to 10 on
  // rows 5 and 6.
  for (int X = 5; X <= 10; ++X)
    for (int Y = 5; Y <= 6; ++Y) Want.insert({X, Y});
  EXPECT_EQ(P.PixelsOf(clRed), Want);

  // Width 3: squares centred on each pixel, from y = 5 to 9.
  TPicture Q(20, 20);
  Q.C().Pen.Color = clRed;
  Q.C().Pen.Width = 3;
  Q.C().MoveTo(5, 5);
  Q.C().LineTo(5, 10);
  Want.clear();
  for (int X = 4; X <= 6; ++X)
    for (int Y = 4; Y <= 10; ++Y) Want.insert({X, Y});
  EXPECT_EQ(Q.PixelsOf(clRed), Want);
  ASSERT_EQ(Q.Changes.size(), 1u);
  // The squares cover columns 4 to 6 and rows 4 to 10; one is added to the last column and row for
  // the half-open rectangle.
  EXPECT_EQ(Q.Changes[0], Rect(4, 4, 7, 11));
}

TEST(LineTest, ClippedAtThePictureEdges) {
  TPicture P(10, 10);
  P.C().Pen.Color = clRed;
  // Only ten of the two million steps fall on the picture. The far-off ends must neither shift the
  // row nor widen the reported area.
  P.C().MoveTo(-1000000, 5);
  P.C().LineTo(1000000, 5);
  TPixels Want;
  for (int X = 0; X < 10; ++X) Want.insert({X, 5});
  EXPECT_EQ(P.PixelsOf(clRed), Want);
  ASSERT_EQ(P.Changes.size(), 1u);
  EXPECT_EQ(P.Changes[0], Rect(0, 5, 10, 6));

  // A wide pen whose squares overhang the edge.
  P.C().Pen.Width = 4;
  P.C().MoveTo(-3, -1);  // squares cover rows -2 to 1
  P.C().LineTo(20, -1);
  // With the pen centred on row -1, a width of 4 reaches one row up and two down. Row 1 is
  // therefore the last one painted, and row 2 keeps the background.
  for (int X = 0; X < 10; ++X) {
    EXPECT_EQ(P.B.Pixel(X, 1), clRed);
    EXPECT_EQ(P.B.Pixel(X, 2), Paper);
  }

  // Entirely outside: nothing painted, nothing reported.
  P.Changes.clear();
  P.C().MoveTo(-50, -50);
  P.C().LineTo(-20, 40);
  EXPECT_TRUE(P.Changes.empty());
  // The pen position is not clipped: it follows LineTo even when nothing was visible.
  EXPECT_EQ(P.C().PenPos(), (TPoint{-20, 40}));
}

TEST(RectangleTest, BrushInsidePenOnTheEdge) {
  TPicture P(12, 10);
  P.C().Pen.Color = clRed;
  P.C().Brush.Color = clBlue;
  P.C().Rectangle(2, 1, 8, 6);
  for (int Y = 0; Y < 10; ++Y)
    for (int X = 0; X < 12; ++X) {
      // The rectangle covers columns 2 to 7 and rows 1 to 5. The pen takes the outermost pixels of
      // that area and the brush the rest, so the outline adds nothing to the size.
      TColor Want = Paper;
      if (X >= 2 && X < 8 && Y >= 1 && Y < 6)
        Want = (X == 2 || X == 7 || Y == 1 || Y == 5) ? clRed : clBlue;
      EXPECT_EQ(P.B.Pixel(X, Y), Want) << X << "," << Y;
    }
  // Fill and outline together count as a single change.
  ASSERT_EQ(P.Changes.size(), 1u);
  EXPECT_EQ(P.Changes[0], Rect(2, 1, 8, 6));
}

TEST(RectangleTest, WidePenAndClipping) {
  TPicture P(10, 10);
  P.C().Pen.Color = clRed;
  P.C().Pen.Width = 2;
  P.C().Brush.Color = clBlue;
  // The two-pixel outline lies wholly inside the rectangle: rows 4 and 5 at the top, columns 4 and
  // 5 at the right. Its left and bottom bands fall outside the picture, so the brush colour
  // reaches column 0 and row 9 with no new border drawn at the clip edge.
  P.C().Rectangle(-4, 4, 6, 20);
  for (int Y = 4; Y < 10; ++Y)
    for (int X = 0; X < 6; ++X)
      EXPECT_EQ(P.B.Pixel(X, Y), (X >= 4 || Y <= 5) ? clRed : clBlue) << X << "," << Y;
  EXPECT_EQ(P.B.Pixel(6, 6), Paper);
  ASSERT_EQ(P.Changes.size(), 1u);
  EXPECT_EQ(P.Changes[0], Rect(0, 4, 6, 10));
}

TEST(FillRectTest, BrushOnlyAndNothingForAnEmptyRect) {
  TPicture P(6, 6);
  // A pen colour that must not appear, since FillRect draws no outline.
  P.C().Pen.Color = clRed;
  P.C().Brush.Color = clLime;
  P.C().FillRect(Rect(1, 1, 3, 4));
  EXPECT_EQ(P.PixelsOf(clLime), (TPixels{{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3}}));
  // Right and Bottom lie before Left and Top. Such a rectangle counts as empty and is not swapped
  // round: no pixel is added and no change reported.
  P.C().FillRect(Rect(4, 4, 2, 2));
  EXPECT_EQ(P.PixelsOf(clLime).size(), 6u);
  EXPECT_EQ(P.Changes.size(), 1u);
}

// The cell bevel of a brick, drawn the way the game draws it.
TEST(BrickBevelTest, CornersAndEdges) {
  constexpr TColor Brick = 0x1192FF;
  TPicture P(105, 45);
  // The middle cell of a 3 by 3 grid of 35 by 15 cells, so there is room on every side to see what
  // spills over.
  const int L = 35, T = 15, R = 70, Bt = 30;
  TCanvas& C = P.C();
  C.Pen.Color = Brick;
  C.Brush.Color = Brick;
  C.Rectangle(L, T, R, Bt);
  C.Pen.Color = clBlack;
  // The black lines run down column 69 and then left along row 29. The second one stops before
  // (35,29), which leaves that corner to the white line.
  C.MoveTo(R - 1, T);
  C.LineTo(R - 1, Bt - 1);
  C.LineTo(L, Bt - 1);
  // White has to come after black, because both cover the top right corner (69,15) and white must
  // win there. The white line starts at x = 70, one pixel outside the cell, and that pixel is
  // painted too.
  C.Pen.Color = clWhite;
  C.MoveTo(R, T);
  C.LineTo(L, T);
  // Ends at y = 30, one past the cell, so that the excluded end point still lets row 29 be
  // painted.
  C.LineTo(L, Bt);

  for (int X = L; X <= R; ++X) EXPECT_EQ(P.B.Pixel(X, T), clWhite) << "top row x=" << X;
  for (int Y = T; Y < Bt; ++Y) EXPECT_EQ(P.B.Pixel(L, Y), clWhite) << "left column y=" << Y;
  for (int Y = T + 1; Y < Bt; ++Y) EXPECT_EQ(P.B.Pixel(R - 1, Y), clBlack) << "right y=" << Y;
  for (int X = L + 1; X < R; ++X) EXPECT_EQ(P.B.Pixel(X, Bt - 1), clBlack) << "bottom x=" << X;
  EXPECT_EQ(P.B.Pixel(R - 1, T), clWhite);
  EXPECT_EQ(P.B.Pixel(R - 1, Bt - 1), clBlack);
  EXPECT_EQ(P.B.Pixel(L, Bt - 1), clWhite);
  EXPECT_EQ(P.B.Pixel(R, T), clWhite);  // outside the cell
  EXPECT_EQ(P.B.Pixel(L, Bt), Paper);   // the end point of the left line
  EXPECT_EQ(P.B.Pixel(R, T + 1), Paper);
  for (int Y = T + 1; Y < Bt - 1; ++Y)
    for (int X = L + 1; X < R - 1; ++X) EXPECT_EQ(P.B.Pixel(X, Y), Brick);
}

// Source and destination pictures for the copy tests.
struct TCopyCase {
  TCopyMode Mode;
  TColor Dest, Src, Want;
};

class CopyModeTest : public testing::TestWithParam<TCopyCase> {};

TEST_P(CopyModeTest, CombinesSourceIntoDestination) {
  const TCopyCase& C = GetParam();
  TPicture D(8, 8, C.Dest);
  TPicture S(4, 4, C.Src);
  // The mode is taken from the canvas that is drawn on, not from the source canvas.
  D.C().CopyMode = C.Mode;
  D.C().CopyRect(Rect(2, 2, 6, 6), S.C(), Rect(0, 0, 4, 4));
  for (int Y = 0; Y < 8; ++Y)
    for (int X = 0; X < 8; ++X) {
      const bool Inside = X >= 2 && X < 6 && Y >= 2 && Y < 6;
      EXPECT_EQ(D.B.Pixel(X, Y), Inside ? C.Want : C.Dest) << X << "," << Y;
    }
  ASSERT_EQ(D.Changes.size(), 1u);
  EXPECT_EQ(D.Changes[0], Rect(2, 2, 6, 6));
}

// The first three cases combine the same two colours bit by bit. In the lowest byte, 33 and A5
// give 21 with SRCAND and B7 with SRCPAINT.
INSTANTIATE_TEST_SUITE_P(Modes, CopyModeTest,
                         testing::Values(TCopyCase{SRCCOPY, 0x0F0F33, 0x30F0A5, 0x30F0A5},
                                         TCopyCase{SRCAND, 0x0F0F33, 0x30F0A5, 0x000021},
                                         TCopyCase{SRCPAINT, 0x0F0F33, 0x30F0A5, 0x3FFFB7},
                                         // The sprite rule: a white mask keeps the field,
                                         // a black sprite pixel adds nothing.
                                         TCopyCase{SRCAND, 0x1192FF, clWhite, 0x1192FF},
                                         TCopyCase{SRCPAINT, 0x1192FF, clBlack, 0x1192FF}));

// Each source pixel gets its own colour, so the sampled pixel is known.
TColor Numbered(int X, int Y) { return RGB(X * 10 + 1, Y * 10 + 1, 7); }

void FillNumbered(TBitmap& B) {
  for (int Y = 0; Y < B.Height(); ++Y)
    for (int X = 0; X < B.Width(); ++X) B.SetPixel(X, Y, Numbered(X, Y));
}

TEST(CopyRectTest, StretchesByNearestNeighbour) {
  struct TCase {
    int SW, SH, DW, DH;
  } Cases[] = {{2, 2, 4, 4}, {4, 4, 2, 2}, {3, 3, 5, 5}, {5, 2, 3, 7}, {7, 7, 7, 3}};
  for (const TCase& C : Cases) {
    TPicture S(10, 10);
    FillNumbered(S.B);
    TPicture D(20, 20);
    for (TCopyMode Mode : {SRCCOPY, SRCPAINT}) {
      // Needed before each mode: SRCPAINT merges with what is already there, and only over black
      // does it give the plain source colours that both modes are compared with.
      D.C().Brush.Color = clBlack;
      D.C().FillRect(Rect(0, 0, 20, 20));
      D.C().CopyMode = Mode;
      D.C().CopyRect(Rect(3, 4, 3 + C.DW, 4 + C.DH), S.C(), Rect(1, 2, 1 + C.SW, 2 + C.SH));
      // The source pixel is the scaled offset rounded down. Five columns shrunk to three take
      // source columns 0, 1 and 3; three stretched to five take 0, 0, 1, 1 and 2.
      for (int Y = 0; Y < C.DH; ++Y)
        for (int X = 0; X < C.DW; ++X)
          EXPECT_EQ(D.B.Pixel(3 + X, 4 + Y), Numbered(1 + X * C.SW / C.DW, 2 + Y * C.SH / C.DH))
              << C.SW << "x" << C.SH << " to " << C.DW << "x" << C.DH << " at " << X << "," << Y;
      // The first pixels past the right and bottom edges must stay untouched, so the scaled copy
      // has exactly the size asked for.
      EXPECT_EQ(D.B.Pixel(3 + C.DW, 4), clBlack);
      EXPECT_EQ(D.B.Pixel(3, 4 + C.DH), clBlack);
    }
  }
}

TEST(CopyRectTest, ClippedOnBothSides) {
  TPicture S(4, 4);
  FillNumbered(S.B);
  // Source reaching past the source picture reads black; destination past
  // the destination picture is left out.
  for (bool Stretch : {false, true}) {
    TPicture D(6, 6, clWhite);
    // The source area is 6 by 6, so the first rectangle doubles the size and the second keeps it.
    const TRect Dst = Stretch ? Rect(-2, 3, 10, 15) : Rect(-2, 3, 4, 9);
    D.C().CopyRect(Dst, S.C(), Rect(-1, 1, 5, 7));
    for (int Y = 3; Y < 6; ++Y)
      for (int X = 0; X < 4; ++X) {
        // The scale comes from the whole rectangles, before clipping. Destination column 0 is
        // already two columns in: unstretched it reads source column -1 + 2 = 1, stretched -1 + 12
        // / 12 = 0. SY starts at 1, so only its upper limit needs checking.
        const int SX = -1 + (X + 2) * 6 / Dst.Width(), SY = 1 + (Y - 3) * 6 / Dst.Height();
        const TColor Want = (SX >= 0 && SX < 4 && SY < 4) ? Numbered(SX, SY) : clBlack;
        EXPECT_EQ(D.B.Pixel(X, Y), Want) << Stretch << " " << X << "," << Y;
      }
    EXPECT_EQ(D.B.Pixel(0, 2), clWhite);
    if (!Stretch) {
      EXPECT_EQ(D.B.Pixel(4, 3), clWhite);
    }
    ASSERT_EQ(D.Changes.size(), 1u);
    // Black read from outside the source counts as painted, so only the destination's edges cut
    // the reported area.
    EXPECT_EQ(D.Changes[0], Stretch ? Rect(0, 3, 6, 6) : Rect(0, 3, 4, 6));
  }
  // Wholly outside, or empty: nothing happens.
  TPicture D(6, 6, clWhite);
  // The first copy starts just right of the picture; the second has a source of no width.
  D.C().CopyRect(Rect(6, 0, 9, 3), S.C(), Rect(0, 0, 3, 3));
  D.C().CopyRect(Rect(0, 0, 3, 3), S.C(), Rect(2, 2, 2, 5));
  EXPECT_TRUE(D.Changes.empty());
  EXPECT_EQ(D.PixelsOf(clWhite).size(), 36u);
}

TEST(CopyRectTest, WithinOnePictureReadsTheOldPixels) {
  struct TCase {
    TRect Dest, Src;
    TCopyMode Mode;
  } Cases[] = {
      {Rect(1, 0, 7, 6), Rect(0, 0, 6, 6), SRCCOPY},   // right, same rows
      {Rect(0, 0, 6, 6), Rect(1, 0, 7, 6), SRCCOPY},   // left
      {Rect(0, 2, 6, 8), Rect(0, 0, 6, 6), SRCCOPY},   // down
      {Rect(2, 0, 8, 6), Rect(0, 1, 6, 7), SRCCOPY},   // up and right
      {Rect(1, 1, 7, 7), Rect(0, 0, 6, 6), SRCPAINT},  // overlapping combine
      {Rect(0, 0, 8, 8), Rect(0, 0, 4, 4), SRCCOPY},   // stretched over itself
      {Rect(2, 0, 6, 6), Rect(-2, 0, 4, 6), SRCCOPY},  // black margin in the same rows
  };
  for (const TCase& C : Cases) {
    TPicture P(8, 8);
    FillNumbered(P.B);
    // A separate twin serves as the source for the expected picture, so that copy cannot overlap
    // itself. The copy within one picture must match it; a plain left-to-right copy one column to
    // the right would smear column 0 over the whole row.
    TPicture Copy(8, 8);
    FillNumbered(Copy.B);
    TPicture Want(8, 8);
    FillNumbered(Want.B);
    Want.C().CopyMode = C.Mode;
    Want.C().CopyRect(C.Dest, Copy.C(), C.Src);
    P.C().CopyMode = C.Mode;
    P.C().CopyRect(C.Dest, P.C(), C.Src);
    for (int Y = 0; Y < 8; ++Y)
      for (int X = 0; X < 8; ++X)
        ASSERT_EQ(P.B.Pixel(X, Y), Want.B.Pixel(X, Y))
            << "dest " << C.Dest.Left << "," << C.Dest.Top << " at " << X << "," << Y;
  }
}

TEST(DrawTest, OpaqueOrSkippingTheTransparentColour) {
  constexpr TColor Key = 0x008080;
  TBitmap Sprite;
  Sprite.SetSize(3, 2);
  Sprite.SetPixel(0, 0, Key);
  Sprite.SetPixel(1, 0, clRed);
  Sprite.SetPixel(2, 0, 0x008081);  // one step off the key: drawn
  Sprite.SetPixel(0, 1, clBlack);
  Sprite.SetPixel(1, 1, Key);
  Sprite.SetPixel(2, 1, clBlue);

  TPicture Opaque(5, 5);
  Opaque.C().Draw(1, 2, Sprite);
  // Until Transparent is set, the key colour is painted like any other.
  EXPECT_EQ(Opaque.B.Pixel(1, 2), Key);
  EXPECT_EQ(Opaque.B.Pixel(2, 3), Key);
  EXPECT_EQ(Opaque.B.Pixel(4, 2), Paper);

  Sprite.Transparent = true;
  Sprite.TransparentMode = TTransparentMode::tmFixed;
  Sprite.TransparentColor = Key;
  TPicture Keyed(5, 5);
  Keyed.C().Draw(1, 2, Sprite);
  // Indexed by row and then column. Paper marks the places where the sprite has the key colour and
  // the background shows through.
  const TColor Want[2][3] = {{Paper, clRed, 0x008081}, {clBlack, Paper, clBlue}};
  for (int Y = 0; Y < 2; ++Y)
    for (int X = 0; X < 3; ++X) EXPECT_EQ(Keyed.B.Pixel(1 + X, 2 + Y), Want[Y][X]);
  ASSERT_EQ(Keyed.Changes.size(), 1u);
  // The area is that of the whole sprite, including corners where the key left the background
  // alone.
  EXPECT_EQ(Keyed.Changes[0], Rect(1, 2, 4, 4));

  // Partly off the picture.
  TPicture Edge(3, 3);
  // Sprite column 0 falls left of the picture and row 1 below it, so only the red pixel and its
  // right neighbour remain, at x = 0 and 1.
  Edge.C().Draw(-1, 2, Sprite);
  EXPECT_EQ(Edge.B.Pixel(0, 2), clRed);
  EXPECT_EQ(Edge.B.Pixel(1, 2), 0x008081);
  ASSERT_EQ(Edge.Changes.size(), 1u);
  EXPECT_EQ(Edge.Changes[0], Rect(0, 2, 2, 3));
}

TEST(BitmapTest, ResizeKeepsPixelsAndAddsWhite) {
  TBitmap B;
  EXPECT_EQ(B.Width(), 0);
  B.SetSize(3, 2);
  EXPECT_EQ(B.Pixel(2, 1), clWhite);
  B.SetPixel(1, 1, clRed);
  B.SetPixel(2, 0, clBlue);
  // Narrower and taller at once: pixels must keep their coordinates although the row length
  // changes, and the new rows are white.
  B.SetSize(2, 4);
  EXPECT_EQ(B.Pixel(1, 1), clRed);
  EXPECT_EQ(B.Pixel(1, 3), clWhite);
  B.SetWidth(5);
  EXPECT_EQ(B.Pixel(1, 1), clRed);
  EXPECT_EQ(B.Pixel(2, 0), clWhite);  // cut off by the narrower size
  // Rows follow each other without padding, so pixel (1,1) of a picture 5 wide is element 6. The
  // top byte is FF and red comes next.
  EXPECT_EQ(B.Bits()[1 * 5 + 1], 0xFFFF0000u);
  B.SetPixel(9, 9, clRed);  // outside: ignored
  // Reading outside the picture gives black rather than failing.
  EXPECT_EQ(B.Pixel(9, 9), clBlack);
}

TEST(BitmapTest, QImageSharesThePixels) {
  TBitmap B;
  B.SetSize(4, 3);
  QImage Image = B.AsQImage();
  ASSERT_EQ(Image.format(), QImage::Format_RGB32);
  // Equal addresses show that the image is a view, not a copy. constBits is used because bits()
  // may detach a QImage and give it a buffer of its own.
  EXPECT_EQ(Image.constBits(), reinterpret_cast<const uchar*>(B.Bits()));
  // Written after the image was made, so the new value can only appear there through shared
  // memory.
  B.SetPixel(3, 2, RGB(1, 2, 3));
  EXPECT_EQ(Image.pixel(3, 2), 0xFF010203u);

  TBitmap Copy;
  Copy.Assign(Image);
  EXPECT_EQ(Copy.Width(), 4);
  EXPECT_EQ(Copy.Pixel(3, 2), RGB(1, 2, 3));
  EXPECT_EQ(Copy.PixelFormat(), TPixelFormat::pf32bit);
}

TEST(ClipRectTest, WholePictureOrTheSetArea) {
  TPicture P(10, 8);
  EXPECT_EQ(P.C().ClipRect(), Rect(0, 0, 10, 8));
  P.C().SetClipRect(Rect(2, 2, 5, 5));
  EXPECT_EQ(P.C().ClipRect(), Rect(2, 2, 5, 5));
  P.C().Brush.Color = clRed;
  P.C().FillRect(Rect(0, 0, 10, 8));
  // The fill asks for the whole picture, but the clip area lets through only 3 by 3 pixels, and
  // the reported change shrinks with it.
  EXPECT_EQ(P.PixelsOf(clRed).size(), 9u);
  ASSERT_EQ(P.Changes.size(), 1u);
  EXPECT_EQ(P.Changes[0], Rect(2, 2, 5, 5));
  P.C().ResetClipRect();
  EXPECT_EQ(P.C().ClipRect(), Rect(0, 0, 10, 8));
}

TEST(TextTest, MeasuresStablyAndFillsTheCell) {
  TPicture P(60, 30, clWhite);
  TCanvas& C = P.C();
  C.Brush.Color = clBlue;
  C.Font.Name = "Arial";
  C.Font.Size = 8;
  C.Font.Color = clBlack;
  // The exact sizes depend on the fonts installed, so the checks use ranges and compare
  // measurements with each other.
  const int TW = C.TextWidth("S"), TH = C.TextHeight("S");
  EXPECT_GT(TW, 3);
  EXPECT_LT(TW, 12);
  EXPECT_GT(TH, 8);
  EXPECT_LT(TH, 20);
  EXPECT_EQ(C.TextWidth("S"), TW);
  EXPECT_EQ(C.TextHeight("?"), TH);
  EXPECT_GT(C.TextWidth("SSS"), 2 * TW);
  C.Font.Size = 16;
  EXPECT_GT(C.TextHeight("S"), TH);
  // Back to the size at which TW and TH were measured; the cell checked below is built from them.
  C.Font.Size = 8;

  C.TextOut(10, 5, "S");
  int Ink = 0;
  for (int Y = 0; Y < 30; ++Y)
    for (int X = 0; X < 60; ++X) {
      const TColor Got = P.B.Pixel(X, Y);
      const bool InCell = X >= 10 && X < 10 + TW && Y >= 5 && Y < 5 + TH;
      // Outside the cell nothing may change. Inside, a pixel is either the exact font colour or
      // the exact brush colour, so blended edge pixels would fail.
      if (!InCell) {
        EXPECT_EQ(Got, clWhite) << X << "," << Y;
      } else if (Got == clBlack) {
        ++Ink;
      } else {
        EXPECT_EQ(Got, clBlue) << X << "," << Y;
      }
    }
  // Without this a cell filled with the brush alone, and no letter, would pass.
  EXPECT_GT(Ink, 4);
  ASSERT_EQ(P.Changes.size(), 1u);
  EXPECT_EQ(P.Changes[0], Rect(10, 5, 10 + TW, 5 + TH));
}

// A text written again looks the same wherever it goes and in whatever
// colour, and a change of font shows at once.
TEST(TextTest, RepeatedTextKeepsItsShapeAndFollowsTheFont) {
  TPicture P(120, 60, clWhite);
  TCanvas& C = P.C();
  C.Brush.Color = clBlue;
  C.Font.Name = "Arial";
  // Writes the text and returns a row-by-row map of where the ink lies, so texts in different
  // colours can be compared. The whole text must fit on the picture: pixels outside read as black
  // and would count as black ink.
  auto Shape = [&](int X, int Y, int Size, TColor Ink) {
    C.Font.Size = Size;
    C.Font.Color = Ink;
    C.TextOut(X, Y, "Ag");
    std::vector<bool> Set;
    for (int y = 0; y < C.TextHeight("Ag"); y++)
      for (int x = 0; x < C.TextWidth("Ag"); x++) Set.push_back(P.B.Pixel(X + x, Y + y) == Ink);
    return Set;
  };
  const auto Small = Shape(2, 2, 8, clBlack);
  const auto Large = Shape(40, 2, 16, clBlack);
  EXPECT_NE(Small, Large);
  // Returns to the small size after the large one, at another place and in another colour. A shape
  // kept from the last text, or one tied to its colour, would not match.
  EXPECT_EQ(Shape(2, 30, 8, clRed), Small);
  EXPECT_EQ(Shape(80, 20, 16, clRed), Large);
}

TEST(TextTest, ClippedAtThePictureEdge) {
  TPicture P(8, 8, clWhite);
  P.C().Brush.Color = clBlue;
  P.C().TextOut(4, -3, "Wide text");
  EXPECT_EQ(P.B.Pixel(3, 0), clWhite);
  // Only the background being gone is checked, since either ink or brush may land on this pixel.
  EXPECT_NE(P.B.Pixel(7, 0), clWhite);
  ASSERT_EQ(P.Changes.size(), 1u);
  // Left and right follow from the start column and the picture's width. The bottom depends on the
  // height of the font, so it is left unchecked.
  EXPECT_EQ(P.Changes[0].Left, 4);
  EXPECT_EQ(P.Changes[0].Right, 8);
}

}  // namespace
