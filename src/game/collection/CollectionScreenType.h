#pragma once
// The collection screen, named by type only: it is built on this library, so the collection manager never sees its
// definition. It implements ICollectionPages.

namespace Zelmora::Tarnwick::Gui {
class CollectionScreen;
}  // namespace Zelmora::Tarnwick::Gui
