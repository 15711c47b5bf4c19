#include "foundation/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Foundation {

namespace {
std::string Demangled(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  std::string dotted;
  dotted.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      dotted += '.';
      ++i;
    } else {
      dotted += name[i];
    }
  }
  return dotted;
}
}  // namespace

std::string FullTypeName(const std::type_info& type) { return Demangled(type.name()); }
std::string FullTypeName(std::type_index type) { return Demangled(type.name()); }
std::string ShortTypeName(std::type_index type) {
  auto full = FullTypeName(type);
  auto end = full.find('<');
  auto dot = full.rfind('.', end == std::string::npos ? std::string::npos : end);
  return dot == std::string::npos ? full : full.substr(dot + 1);
}

// Template arguments may hold dots of their own; the cut is made before them.
std::string ShortTypeName(const std::type_info& type) { return ShortTypeName(std::type_index(type)); }

}  // namespace Foundation
