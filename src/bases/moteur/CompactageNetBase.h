// TCompactageNetBase: the compaction of a stored base, a full write of its file (the appended commands folded into
// a new image), and the current size of that file.
#pragma once

#include <cstdint>

namespace korvo {

class IBaseFichier;

// Main thread only.
class TCompactageNetBase {
 public:
  explicit TCompactageNetBase(IBaseFichier* base) : FBase(base) {}
  virtual ~TCompactageNetBase() = default;

  // The size of the base file in bytes; 0 when the base has no file or its size cannot be read.
  int64_t TailleCourante() const;
  // Writes the whole base; a failure (raised or answered) is tried once more and a second failure is journalled and
  // answered false.
  bool Compacter();

 private:
  IBaseFichier* FBase;
};

}  // namespace korvo
