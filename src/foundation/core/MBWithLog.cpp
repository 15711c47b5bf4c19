#include "foundation/core/MBWithLog.h"

#include <typeinfo>

#include "foundation/core/TypeName.h"

namespace Brannock::Utilities {

void MBWithLog::Write(Engine::LogType type, const std::string& message) const {
  std::string text = "<b>[" + Foundation::ShortTypeName(typeid(*this)) + "]:</b> " + message;
  // Without an object (still being built, or already freed) the line goes out without context.
  const Engine::SceneObject* context = HasOwner() && !IsDestroyed() ? &Owner() : nullptr;
  Engine::Logger::Write(type, std::move(text), context);
}

}  // namespace Brannock::Utilities
