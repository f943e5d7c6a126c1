#pragma once

#include <cstdlib>

namespace proofs {

// A number from the environment, which turns a proof's short form into its long one.
inline unsigned setting(const char* name, unsigned fallback) {
  const char* text = std::getenv(name);
  return text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : fallback;
}

}  // namespace proofs
