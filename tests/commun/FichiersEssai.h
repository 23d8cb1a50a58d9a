// A whole file's bytes or text, read or written in tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace korvo::tests {

// The file's bytes; none if it cannot be opened.
inline std::vector<uint8_t> OctetsFichier(const std::filesystem::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// Replaces the file's content with these bytes.
inline void EcrireOctetsFichier(const std::filesystem::path& chemin, const std::vector<uint8_t>& octets) {
  std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
}

// The file's text; empty if it cannot be opened.
inline std::string TexteFichier(const std::filesystem::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// Replaces the file's content with this text, creating its folder first.
inline void EcrireTexteFichier(const std::filesystem::path& chemin, std::string_view texte) {
  std::filesystem::create_directories(chemin.parent_path());
  std::ofstream(chemin, std::ios::binary) << texte;
}

}  // namespace korvo::tests
