#pragma once
// Full and short class names for log lines. A full name is dotted: Kestrine::Common::MGame reads
// "Kestrine.Common.MGame"; the short name is the text after its last dot.
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Foundation {

std::string FullTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);
std::string FullTypeName(std::type_index type);
std::string ShortTypeName(std::type_index type);

template <class T>
std::string FullTypeName() {
  return FullTypeName(typeid(T));
}
template <class T>
std::string ShortTypeName() {
  return ShortTypeName(typeid(T));
}

}  // namespace Foundation
