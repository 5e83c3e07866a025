// The desktop's in-app share sheet: a share request shows the picture with
// its title and text; Close hides it.
#include "media/PanelCompartir.h"

#include "editor/EditorFixture.h"
#include "platform/files/AtomicFile.h"
#include "platform/imaging/JpegCodec.h"
#include "platform/services/DesktopTools.h"
#include "platform/services/ShareSheet.h"
#include "platform/ui/Text.h"

namespace tav::test {
namespace {

using PanelCompartirTest = EditorTest;

// Hands the desktop share sheet a request that names a real 64 × 48 JPEG, then follows its title,
// text and picture into the panel and closes it again. The file is written first, because the
// panel shows the picture found at that path.
TEST_F(PanelCompartirTest, ShareRequestOpensTheSheetWithThePictureAndCloseHidesIt) {
  std::vector<uint8_t> px(64 * 48 * 4, 128), jpeg;
  std::string err;
  ASSERT_TRUE(imaging::EncodeJpegRgba(px.data(), 64, 48, 75, jpeg, err));
  const std::string file = dir_ / "sendFile.JPG";
  ASSERT_TRUE(files::WriteFileAtomic(file, jpeg));

  ShareSheet::SetCurrent(std::make_unique<DesktopShareSheet>());
  Log::Clear();
  ShareSheet::Current().Share({"share", "Here is my anime oc i made with: Tavrelo", "Dress up your anime oc!", file});
  // The sheet is removed before the checks, so the open panel has to stand without it.
  ShareSheet::SetCurrent(nullptr);
  EXPECT_TRUE(Log::Contains("share: subject \"share\""));
  EXPECT_TRUE(Log::Contains(file));
  ASSERT_TRUE(Obj("panelCompartir")->activeSelf());
  EXPECT_EQ(Obj("tituloCompartir")->GetComponent<Text>()->text, "Dress up your anime oc!");
  EXPECT_EQ(Obj("textoCompartir")->GetComponent<Text>()->text, "Here is my anime oc i made with: Tavrelo");
  SpritePtr sp = Obj("imagenCompartir")->GetComponent<Image>()->sprite;
  ASSERT_NE(sp, nullptr);
  EXPECT_EQ(sp->rect, (RectI{0, 0, 64, 48}));
  // Whether a picture can be copied depends on the machine, so the button is compared with the
  // same query and not with a fixed answer.
  EXPECT_EQ(Obj("btnCopiarImagen")->activeSelf(), DesktopTools::CanCopyPicture());
  Frames(1);
  Press("btnCerrarCompartir");
  EXPECT_FALSE(Obj("panelCompartir")->activeSelf());
  EXPECT_EQ(Obj("imagenCompartir")->GetComponent<Image>()->sprite, nullptr) << "the picture is not kept";
}

}  // namespace
}  // namespace tav::test
