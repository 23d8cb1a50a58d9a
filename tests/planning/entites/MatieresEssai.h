// What the subject and subject-incompatibility tests share: both services over a served base, subjects created
// through the service, the incompatibility pairs as (subject, subject), and a profile without the subject rights.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "EntitesEssai.h"
#include "planning/entites/ServiceZK_IncompatibiliteMatieres.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_RelationMatieres.h"

namespace korvo::tests {

class MatieresServies : public EntitesServies {
 protected:
  using V = std::vector<uint32_t>;
  using TPaire = std::pair<uint32_t, uint32_t>;

  // A subject created through the service (with its self-incompatibility).
  uint32_t Matiere(const std::string& ALibelle, const std::string& ACode = {}) {
    uint32_t n = 0;
    EXPECT_EQ(Refus([&] { Matieres->Creer(ACode, ALibelle, 0, n); }), "");
    return n;
  }
  const TypeMatiere& Lire(uint32_t AMatiere) { return *Xi->XiMatiere->Contenu(AMatiere); }
  // Every incompatibility relation as (NumeroMatiere1, NumeroMatiere2), sorted.
  std::vector<TPaire> Paires() {
    std::vector<TPaire> paires;
    for (uint32_t n : Xi->XiRelationMatieres->Numeros()) {
      const TypeRelationMatieres& r = *Xi->XiRelationMatieres->Contenu(n);
      paires.emplace_back(r.NumeroMatiere1, r.NumeroMatiere2);
    }
    std::sort(paires.begin(), paires.end());
    return paires;
  }
  // A user who may modify the base with every right but the subjects' creation, deletion and modification.
  uint32_t SansDroitsMatieres() {
    TypeEnsembleDroits droits = TousLesDroits();
    for (int32_t element : {6, 7, 8}) droits.Retirer(static_cast<uint8_t>(element));
    return Utilisateur(Groupe(GA_Modif, DroitsEnTableauOctets(droits)));
  }

  TRef<IServiceMatiere> Matieres = ServiceMatiere(*Liste);
  TRef<IServiceIncompatibiliteMatieres> Incompatibilites = ServiceIncompatibiliteMatieres(*Liste);
};

}  // namespace korvo::tests
