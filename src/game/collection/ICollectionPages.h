#pragma once

namespace Zelmora::Tarnwick {

/// The collection screen as the collection manager sees it: it turns to a page when it is opened for one.
class ICollectionPages {
 public:
  virtual ~ICollectionPages() = default;
  virtual void OpenPage(int page) = 0;
};

}  // namespace Zelmora::Tarnwick
