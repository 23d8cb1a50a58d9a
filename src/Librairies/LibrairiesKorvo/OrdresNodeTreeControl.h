// TOrdresNodeTreeControl: the order table of a group of sibling nodes (the element identifiers by position), kept
// with the options it orders; the tree control shows and changes it, the headless exports read it. Values, safe from
// any thread as long as one thread uses a table at a time.
#pragma once

#include <cstdint>
#include <vector>

namespace korvo {

// The element identifiers of a group of sibling nodes by position; -1 marks an empty position. Owned by the caller.
class TOrdresNodeTreeControl {
 public:
  explicit TOrdresNodeTreeControl(int32_t ALength);

  int32_t Count() const { return FNombreElements; }
  void Vider();
  // Takes the other table's count and elements, as far as this table's own length goes.
  void Copie(const TOrdresNodeTreeControl& AOrdres);
  std::vector<int32_t>& Items() { return FListe; }
  // -1 outside the table.
  int32_t GetElement(int32_t AOrdre) const;
  void SetElement(int32_t AOrdre, int32_t AValue);
  // The first position holding the element, or -1.
  int32_t GetOrdre(int32_t AElement) const;
  // Moves the origin element before or after the target; False when either is absent, they are equal, or the
  // origin already stands there.
  bool Inserer(int32_t AEltOrigine, int32_t AEltCible, bool AAvantCible);

 private:
  int32_t FNombreElements;
  std::vector<int32_t> FListe;
};

}  // namespace korvo
