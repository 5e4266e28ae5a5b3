// Scene-tree, list-row and pointer-event helpers: showing and hiding without repeated notifications, walking
// children, refilling a list by reusing the rows of the last fill, one handler per pointer-event kind, and the
// pointer's position in a node's space. Main thread only.
#pragma once

#include <functional>
#include <string_view>

#include "engine/geometry.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"

namespace UtilsExtend {

using NodeCallback = std::function<bool(engine::Node*)>;

// Sets the node's own active state only when it differs, so nothing is told of a change that is none.
void TryActive(engine::Node* obj, bool active);

// The direct children in order, until the callback answers false.
void AllChild(engine::Node* parent, const NodeCallback& func);
// Every descendant, each subtree before its root; a false answer stops only the list it was given in.
void FindAllChild(engine::Node* father, const NodeCallback& action);

// Deactivates (or destroys, at the end of the frame) every direct child; the child count afterwards.
int CloseAllChild(engine::Node* partent, bool destory);

// The row for an index of a fill that goes 0, 1, 2, ...: index 0 hides every row first; an existing row at the
// index is shown and reused, otherwise a copy of the template becomes the last row. The action runs on the row.
// Returns index + 1. Without a template, the first row is copied; the content must then hold one.
int ReloadViewListWithOldChild(engine::Node* content, int index, engine::Node* templateNode,
                               const std::function<void(engine::Node*)>& action = {});
int ReloadViewListWithOldChild(engine::Node* content, int index, const std::function<void(engine::Node*)>& action = {});

// The first root object of the active scene with that name, or null.
engine::Node* GetRootObjInScene(std::string_view name);
// Walks the descendants of each root object; a walk whose last answer was false ends the scan.
void GetAllChildInScene(const NodeCallback& call);

// Binds the handler as the one entry of that kind, adding the node's trigger when it has none.
void OnEvent(engine::Node* obj, engine::PointerKind tp, std::function<void(engine::PointerEventData&)> callBack);
// Removes every pointer-event entry, or the first of one kind.
engine::Node* EventCancel(engine::Node* obj);
engine::Node* EventCancel(engine::Node* obj, engine::PointerKind tp);

// The node the event system has selected now, or null.
engine::Node* GetClickObj();
// The pointer (the first touch, else the mouse) in the node's local space, relative to its pivot. The canvas is the
// world here, so worldCamera changes nothing.
engine::Vec2 CurClickPosition(const engine::Node* parent, bool worldCamera = false);

// The canvas is this game's screen and its world: positions on screen, in the world and in view are canvas points,
// the view being the whole canvas.
// Whether the node's position lies on the canvas.
bool CheckIsInCarmera(const engine::Node& transform);
// Whether the two centres are close enough to touch: no farther apart than half the diagonal of the summed sizes.
bool CheckInRange(const engine::Node& self, const engine::Node& other);
// The node's position in another node's local space, relative to its pivot.
engine::Vec2 ObjPositonToUILocalPosition(const engine::Node& obj, const engine::Node& parentOfChild);
// The node's position taken to the screen and back: the same point here.
engine::Vec2 ObjPositonToUILocalPosition(const engine::Node& obj);

}  // namespace UtilsExtend
