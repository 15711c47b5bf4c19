#pragma once
// A loaded template: a tree of objects with their components and fields, read from <asset folder>/<path>.json.
//
//   {"name": "Dial", "layer": "Button", "active": true, "position": [0, 1, 0], "rotation": [0, 0, 90],
//    "scale": [1, 1, 1], "include": "Room",
//    "components": [{"type": "CDial", "enabled": true, "_speed": 2.5, "_needle": "Face/Needle"}],
//    "children": [{"name": "Face", "children": [{"name": "Needle"}]}]}
//
// An object with "include" starts as a copy of that template; its own keys override the name, layer, active flag and
// placement, and its components and children come after the included ones. A reference to an object or component is
// its path from the template's root ("" for the root itself). A scene file is a template whose children become the
// scene's root objects; there a path starts with the name of a root object.
#include <memory>
#include <string>

#include "engine/assets/TemplateNode.h"

namespace Engine {

class Template {
 public:
  Template(std::string path, std::string file, TemplateNode root)
      : _path(std::move(path)), _file(std::move(file)), _root(std::move(root)) {}

  /// The asset path, e.g. "Levels/3".
  const std::string& Path() const { return _path; }
  /// The file as messages name it, e.g. "assets/Levels/3.json".
  const std::string& File() const { return _file; }
  /// The name of the root object: its own, an included template's, or the file's name.
  std::string Name() const;
  const TemplateNode& Root() const { return _root; }

 private:
  std::string _path;
  std::string _file;
  TemplateNode _root;
};

}  // namespace Engine
