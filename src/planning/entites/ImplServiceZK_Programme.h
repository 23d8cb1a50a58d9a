// TServiceProgramme: the programme service. A copy of a programme is made whole (the programme under a free copy
// name of its resource, its contents through the content service, their documents attached to the copies) in a
// transaction of its own, or not at all. Operations entered from the network are held to the remote guard.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServicesEntites.h"
#include "planning/services/ServicesVoisinsRessource.h"

namespace korvo {

struct TypeProgramme;

class TServiceProgramme : public TServiceEntite, public virtual IServiceProgramme {
  KORVO_CLASSE(TServiceProgramme, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceProgramme)
 public:
  using TServiceEntite::TServiceEntite;

  // The copy names: at most this many characters, drawn at most this many times.
  static constexpr int32_t kTailleNomCopie = 40;
  static constexpr int32_t kEssaisNomCopie = 100;

  void Creer(uint32_t ANumeroRessource, const std::string& ANom, uint32_t& ANumeroCree) override;
  // A creation partial result under the programme table: each failed programme listed, nothing of its copy left.
  [[nodiscard]] TRef<IResultat> DupliquerTableau(const std::vector<uint32_t>& ATableauProgramme,
                                                 std::vector<uint32_t>& ATableauProgrammeDupliques,
                                                 TypeOptionOperationTableau AOption) override;
  void ModifierNom(uint32_t ANumeroProgramme, const std::string& ANomProgramme) override;
  // Each programme in a transaction of its own.
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauProgrammes,
                                                 TypeOptionOperationTableau AOption) override;
  // The programme, the subject and every resource must exist (EExceptionArticleInexistant); in one transaction.
  void AssocierUnService(uint32_t ANumeroProgramme, const std::vector<uint32_t>& ATableauRessource,
                         const std::vector<uint32_t>& ATableauProf, uint32_t ANumeroMatiere) override;
  void EnleverLeServiceAssocie(uint32_t ANumeroProgramme) override;
  void EnleverLeServiceAssocieI(uint32_t AIdentRPR) override;

  // The name of a copy of the programme: the first candidate of the copy-name generator that no programme of its
  // resource bears (the last drawn when the tries run out).
  std::string NomCopie(const TypeProgramme& AProgramme) const;
  // The smallest association number from 1 that no association row uses.
  uint32_t IdentRPRLibre() const;

 protected:
  void DefinirProxies() override;

 private:
  bool NomPris(uint32_t ANumeroRessource, const std::string& ANom) const;
  uint32_t CreerProgramme(uint32_t ANumeroRessource, const std::string& ANom);
  uint32_t Dupliquer(uint32_t ANumeroProgramme);
  void EnleverAssociations(uint32_t ANumeroProgramme);
  void Supprimer(uint32_t ANumeroProgramme);
};

}  // namespace korvo
