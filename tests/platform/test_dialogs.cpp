// Message boxes through the recorder, and the default error display.
#include "Dialogs.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <new>
#include <stdexcept>
#include <string>

namespace {

TEST(ErrorDisplayTextTest, AddsAFullStopWhenMissing) {
  struct TCase {
    const char* Message;
    const char* Shown;
  } Cases[] = {{"Bitmap image is not valid", "Bitmap image is not valid."},
               {"List index out of bounds (26)", "List index out of bounds (26)."},
               {"Already ends.", "Already ends."},
               {"Wait...", "Wait..."},
               {"Done!", "Done!."},
               {"", ""}};
  for (const TCase& C : Cases) EXPECT_EQ(ErrorDisplayText(C.Message), C.Shown);
}

class DialogTest : public testing::Test {
 protected:
  void SetUp() override { SetApplicationTitle("Velmora"); }
  TMessageRecorder Recorder;
};

TEST_F(DialogTest, PlainMessageIsRecordedWithTheTitle) {
  std::vector<std::string> SeenWhileOpen;
  Recorder.OnShow = [&](const TShownMessage& M) { SeenWhileOpen.push_back(M.Text); };
  ShowMessage("Level Completed!");
  ASSERT_EQ(Recorder.Shown.size(), 1u);
  EXPECT_EQ(Recorder.Shown[0].Kind, TMsgKind::mkPlain);
  EXPECT_EQ(Recorder.Shown[0].Caption, "Velmora");
  EXPECT_EQ(Recorder.Shown[0].Text, "Level Completed!");
  EXPECT_EQ(SeenWhileOpen, std::vector<std::string>{"Level Completed!"});
  EXPECT_EQ(ApplicationTitle(), "Velmora");
}

// The platform's errors are shown with their own text; anything else the
// program may raise is put in a plain sentence, never a C++ type name.
TEST_F(DialogTest, GuardedShowsErrorsInTheErrorDisplay) {
  const struct {
    std::function<void()> Raise;
    const char* Shown;
  } Rows[] = {
      {[] { throw EConvertError("'x' is not a valid integer value"); },
       "'x' is not a valid integer value."},
      {[] { throw EFOpenError("/opt/vm/images/logo.bmp"); },
       "Cannot open file /opt/vm/images/logo.bmp."},
      {[] { throw std::bad_alloc(); }, "Out of memory."},
      {[] { throw std::length_error("basic_string::_M_create"); }, "An unexpected error occurred."},
      {[] { throw std::runtime_error("std::bad_array_new_length"); },
       "An unexpected error occurred."},
      {[] { throw 42; }, "An unexpected error occurred."},
  };
  for (const auto& R : Rows) Guarded(R.Raise);
  bool After = false;
  Guarded([&] { After = true; });
  EXPECT_TRUE(After);
  ASSERT_EQ(Recorder.Shown.size(), std::size(Rows));
  for (std::size_t i = 0; i < std::size(Rows); i++) {
    EXPECT_EQ(Recorder.Shown[i].Kind, TMsgKind::mkError);
    EXPECT_EQ(Recorder.Shown[i].Caption, "Velmora");
    EXPECT_EQ(Recorder.Shown[i].Text, Rows[i].Shown);
  }
}

TEST_F(DialogTest, ShowExceptionUsesTheErrorKind) {
  ShowException(std::runtime_error("Disk full"));
  ASSERT_EQ(Recorder.Shown.size(), 1u);
  EXPECT_EQ(Recorder.Shown[0].Kind, TMsgKind::mkError);
  EXPECT_EQ(Recorder.Shown[0].Text, "Disk full.");
}

TEST_F(DialogTest, InnerRecorderAnswersUntilItGoes) {
  {
    TMessageRecorder Inner;
    ShowMessage("inner");
    EXPECT_EQ(Inner.Shown.size(), 1u);
  }
  ShowMessage("outer");
  ASSERT_EQ(Recorder.Shown.size(), 1u);
  EXPECT_EQ(Recorder.Shown[0].Text, "outer");
}

}  // namespace
