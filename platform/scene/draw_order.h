#pragma once

#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Canvas;
class Component;
class Graphic;
class TouchArea;

// The objects active in the hierarchy, in the order they are drawn: world objects by sorting
// order then hierarchy order, then each canvas (by its sorting order) in hierarchy order. Touches
// go to the topmost hit, so hit tests walk this list backwards. The list is the engine's cached
// one (DrawOrderCache): good until the scene changes.
const std::vector<GameObject*>& ObjectsInDrawOrder(const Engine& engine);

// The canvas an object is laid out on, if any.
const Canvas* CanvasOf(const GameObject& object);

// The draw order kept between calls. Hit tests ask for it many times a frame (every press and
// release, and the simulator's players before each of theirs), and working it out walks the
// scene, looks up every object's components and sorts. It is worked out again when the engine's
// structure version has moved on (objects made, destroyed, moved, shown or hidden; components
// added or removed; a scene load) or when a sorting order it was sorted by has changed: those
// are public fields, so they are compared on every call, which is a few loads per canvas and
// world picture.
class DrawOrderCache {
 public:
  // An object that a touch can hit, with the components that decide it (the first touch area
  // and the first picture, as GetComponent finds them).
  struct Touchable {
    GameObject* object;
    const TouchArea* area;
    const Graphic* graphic;
  };

  // Which of the kinds that drawing and touches depend on a component is: a canvas, a picture
  // (Graphic), a touch area. A refresh asks it of every component of the scene, and a
  // dynamic_cast through a deep class tree is dear, so the answer is kept per dynamic type (a
  // type seen under two type_info objects simply has two entries).
  enum Kind : uint8_t { kCanvas = 1, kGraphic = 2, kTouchArea = 4 };
  uint8_t KindOf(const Component& component);

  const std::vector<GameObject*>& Objects(const Engine& engine);
  // The objects with a touch area or a picture, topmost first.
  const std::vector<Touchable>& TouchablesTopmostFirst(const Engine& engine);

 private:
  void Refresh(const Engine& engine);
  bool Current(const Engine& engine) const;
  std::unordered_map<const std::type_info*, uint8_t> kinds_;

  uint64_t version_ = 0;  // the engine's structure version it was worked out at; 0: never
  std::vector<GameObject*> objects_;
  std::vector<Touchable> touchables_;
  std::vector<std::pair<const Canvas*, int>> canvasOrders_;
  std::vector<std::pair<const Graphic*, int>> graphicOrders_;
};

}  // namespace engine
