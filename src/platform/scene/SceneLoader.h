#pragma once
// Builds object trees from scene and template files (XML):
//
//   <scene name="Editor">
//     <object name="ControlJuego">
//       <ControlJuego plantillaPanel="plantillaPanel" panelMenu="PanelMenu"/>
//     </object>
//     <object name="Canvas" size="1080,1920" pos="540,960,0">
//       <object name="btnRandom" pos="-400,700,0" size="140,140" tag="boton" active="true">
//         <Image sprite="Sprites/botones/botones_3" color="1,1,1,1"/>
//         <Button><onClick target="ControlJuego" component="ControlJuego" method="generadorRandom"/></Button>
//       </object>
//       <instance template="plantillaPanel" name="ScrollRectOpcionesletras" pos="0,0,0"/>
//     </object>
//   </scene>
//
// Object attributes: name, tag, active, pos (x,y,z), euler (degrees) or rot
// (quaternion x,y,z,w), scale, size (w,h), pivot (x,y), persistent. Any other
// child element is a component of the registered type of that name; its
// attributes set fields of its describe table, and child elements named like
// an event field are that event's bound calls (target, component, method and
// an optional string / int / float / bool argument).
//
// An <instance> takes its template whole, renamed by `name` and placed by
// its transform attributes. Its other attributes fill the template's
// placeholders: ${NAME} anywhere in an attribute value of the template is
// replaced by the instance's attribute NAME, so repeated objects that differ
// in a few fields come from one template:
//
//   <instance template="botonCategoria" name="Btnojos" clave="ojos" icono="Sprites/botones/botones_11"/>
//
// A value that names no placeholder, or a placeholder left without a value,
// is an error.
//
// Errors name the file, the line and the problem; nothing is half-built: on
// an error the objects made so far are destroyed.
#include <memory>
#include <string>

namespace tav {

class Scene;
class GameObject;
class Template;

struct SceneLoadResult {
  bool ok = false;
  std::string error;  // "file:line: problem"
};

class SceneLoader {
 public:
  // Adds the objects of a scene file to `scene` (which is not cleared).
  static SceneLoadResult LoadFile(Scene& scene, const std::string& path);
  static SceneLoadResult LoadString(Scene& scene, const std::string& xml, const std::string& fileLabel);
  // Builds one instance of a template under `parent`; nullptr with `error`.
  static GameObject* Instantiate(Scene& scene, const Template& tpl, GameObject* parent, std::string& error);
  // The folder of scene and template files (defaults to the source assets,
  // or $TAVRELO_ASSETS).
  static void SetAssetDir(const std::string& dir);
  static const std::string& AssetDir();
};

// A scene built a few elements at a time away from the live tree, then put
// in place at once, so that a large scene can load while frames keep
// running (see SceneManager::LoadSceneAsync).
//
//   Parse     reads the document; touches nothing shared, so any thread may
//             call it.
//   Build     main thread: builds more of the tree, in a scene of its own
//             that no frame runs and nothing draws (no Awake yet).
//   Activate  main thread, outside Update: builds whatever is left, clears
//             `scene` as a load does (persistent objects stay), moves the
//             built objects in after them, resolves references there and
//             runs Awake / OnEnable.
// The result is the same tree LoadString would make. Dropping a staged
// scene before Activate destroys what it built without any hook running.
class StagedScene {
 public:
  // nullptr with "file:line: problem" when the document is malformed.
  static std::unique_ptr<StagedScene> Parse(std::string xml, const std::string& fileLabel, std::string& error);
  ~StagedScene();

  // Builds until `maxElements` elements (objects or template instances) are
  // made or `maxSeconds` have passed, whichever comes first; at least one
  // element per call. True once the tree is complete or building failed.
  bool Build(int maxElements, double maxSeconds);
  bool complete() const;
  // Elements built so far out of all of them (0 to 1).
  float fraction() const;
  const std::string& error() const;

  SceneLoadResult Activate(Scene& scene);

 private:
  StagedScene();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tav
