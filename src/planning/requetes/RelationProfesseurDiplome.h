// The diplomas of a teacher, the teachers of a diploma and the relation row of a pair, read from the planning base
// in use (BaseZKEnCours). Main thread only.
#pragma once

#include <cstdint>
#include <vector>

namespace korvo {

class TRelationProfesseurDiplome {
 public:
  TRelationProfesseurDiplome() = delete;
  // Ascending, without repeats.
  static std::vector<uint32_t> ListeDiplome(uint32_t ANumeroProfesseur);
  static std::vector<uint32_t> ListeProfesseur(uint32_t ANumeroDiplome);
  // The row of the pair (teacher first), 0 when none.
  static uint32_t GetNumeroRelationProfesseurDiplome(uint32_t ANumeroProfesseur, uint32_t ANumeroDiplome);
};

}  // namespace korvo
