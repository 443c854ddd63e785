// Message boxes through the recorder, and the default error display.
#include "Dialogs.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <stdexcept>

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

TEST_F(DialogTest, GuardedShowsErrorsInTheErrorDisplay) {
  bool After = false;
  Guarded([] { throw EConvertError("'x' is not a valid integer value"); });
  Guarded([] { throw EFOpenError("/opt/vm/images/logo.bmp"); });
  Guarded([] { throw 42; });
  Guarded([&] { After = true; });
  EXPECT_TRUE(After);
  ASSERT_EQ(Recorder.Shown.size(), 3u);
  for (const TShownMessage& M : Recorder.Shown) {
    EXPECT_EQ(M.Kind, TMsgKind::mkError);
    EXPECT_EQ(M.Caption, "Velmora");
    EXPECT_FALSE(M.Text.empty());
    EXPECT_EQ(M.Text.back(), '.');
  }
  EXPECT_EQ(Recorder.Shown[0].Text, "'x' is not a valid integer value.");
  EXPECT_EQ(Recorder.Shown[1].Text, "Cannot open file /opt/vm/images/logo.bmp.");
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
