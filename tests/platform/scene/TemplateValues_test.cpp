// <instance> values for a template's ${NAME} placeholders: repeated objects
// from one template, each with its own fields, names and bound calls.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/scene/SceneLoader.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "support/SceneFixture.h"
#include "support/TestComponents.h"

namespace tav::test {
namespace {

namespace fs = std::filesystem;

class TemplateValuesTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    previous_ = SceneLoader::AssetDir();
    dir_ = fs::temp_directory_path() / ("tav_tplvalues_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "templates");
    std::ofstream(dir_ / "templates" / "boton.xml") << R"(<template>
  <object name="Btn${clave}">
    <Recorder title="${titulo}"/>
    <Button><onClick target="rec" component="Recorder" method="Say" string="${clave}"/></Button>
  </object>
</template>)";
    std::ofstream(dir_ / "templates" / "llano.xml")
        << R"(<template><object name="llano"><Recorder/></object></template>)";
    SceneLoader::SetAssetDir(dir_.string());
    Template::ClearCache();
  }
  void TearDown() override {
    Template::ClearCache();
    SceneLoader::SetAssetDir(previous_);
    fs::remove_all(dir_);
    SceneTest::TearDown();
  }
  SceneLoadResult Load(const std::string& instances) {
    return SceneLoader::LoadString(scene(),
                                   "<scene name=\"S\"><object name=\"rec\"><Recorder/></object><object name=\"bar\">" +
                                       instances + "</object></scene>",
                                   "s.xml");
  }
  fs::path dir_;
  std::string previous_;
};

TEST_F(TemplateValuesTest, EachInstanceFillsTheTemplateWithItsOwnValues) {
  SceneLoadResult r = Load(R"(<instance template="boton" clave="ojos" titulo="Eyes &amp; &quot;more&quot; &lt;3"/>
                              <instance template="boton" clave="piel" titulo="Skin" pos="5,0,0"/>)");
  ASSERT_TRUE(r.ok) << r.error;
  GameObject* ojos = scene().Find("Btnojos");
  GameObject* piel = scene().Find("Btnpiel");
  ASSERT_TRUE(ojos && piel);
  EXPECT_EQ(ojos->GetComponent<Recorder>()->title, "Eyes & \"more\" <3") << "values are text, not markup";
  EXPECT_EQ(piel->GetComponent<Recorder>()->title, "Skin");
  EXPECT_EQ(piel->transform().localPosition().x, 5.0f);
  Journal().clear();
  piel->GetComponent<Button>()->onClick.Invoke();
  ojos->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"rec:Say:piel", "rec:Say:ojos"}));
}

TEST_F(TemplateValuesTest, AValueWithoutAPlaceholderOrAPlaceholderWithoutAValueFailsTheLoad) {
  struct Caso {
    const char* instancia;
    const char* error;
  };
  const Caso casos[] = {
      {R"(<instance template="boton" clave="ojos"/>)", "no value for ${titulo} of template boton"},
      {R"(<instance template="boton" clave="ojos" titulo="x" color="red"/>)", "template boton has no ${color}"},
      {R"(<instance template="llano" clave="ojos"/>)", "template llano has no ${clave}"},
  };
  for (const Caso& c : casos) {
    SceneLoadResult r = Load(c.instancia);
    EXPECT_FALSE(r.ok) << c.instancia;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    scene().Clear(true);
  }
  ASSERT_TRUE(Load(R"(<instance template="llano" name="a"/><instance template="llano" name="b"/>)").ok)
      << "a template without placeholders is taken whole, as before";
}

}  // namespace
}  // namespace tav::test
