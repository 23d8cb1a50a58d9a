// TInstanceUnique: one running process per name on the machine, held by an exclusive flock on a file of the
// run-time folder (0600 in a 0700 folder). The lock ends with its holder, so a dead process never blocks.
#pragma once

#include <filesystem>
#include <string>

namespace korvo {

class TInstanceUnique {
 public:
  TInstanceUnique() = default;
  ~TInstanceUnique();
  TInstanceUnique(const TInstanceUnique&) = delete;
  TInstanceUnique& operator=(const TInstanceUnique&) = delete;

  // True when this process now holds the name (or already did); false when another process holds it. Raises
  // Exception when the folder or the file cannot be made.
  bool Prendre(const std::string& nom);
  // Gives the name back.
  void Rendre();
  bool Tenue() const { return FDescripteur >= 0; }
  // The lock file of a name in the run-time folder (the name's blanks and separators as "_").
  static std::filesystem::path CheminVerrou(const std::string& nom);

 private:
  int FDescripteur = -1;
};

}  // namespace korvo
