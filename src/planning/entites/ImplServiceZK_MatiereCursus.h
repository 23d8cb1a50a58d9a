// TServiceMatiereCursus: the subjects of the curricula and modules, their choice labels and their quotas. A choice
// label's text is checked, case ignored under the French collation, against the labels used in the curricula the
// element belongs to (the curriculum itself; for a module, every curriculum that contains it). From the network
// every operation needs the right to modify curricula; the label creation too. The operations that take an element
// number before its genre cannot have that number read from the network: they are refused there
// (TResultatBaseContexteIncorrect) and serve the in-process callers. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServiceZK_MatiereCursus.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TServiceMatiereCursus : public TServiceEntite, public virtual IServiceMatiereCursus {
  KORVO_CLASSE(TServiceMatiereCursus, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceMatiereCursus)
 public:
  using TServiceEntite::TServiceEntite;

  void CreerLibelle(const std::string& ALibelle, double AECTS, uint32_t& ANumeroCree) override;
  void CreerPourLElementDuGenre(uint32_t ANumeroMatiere, TypeGenreApport AGenre, uint32_t ANumeroElement,
                                TypeNatureApport ANature, double AECTS, uint32_t ANumeroLibelle,
                                uint32_t& ANumeroCree) override;
  // A creation result under the element's table; a label that no row took in the end is deleted.
  [[nodiscard]] TRef<IResultat> AjouterMatieresPourElementsDuGenre(const std::vector<uint32_t>& ATableauMatieres,
                                                                   TypeGenreApport AGenre,
                                                                   const std::vector<uint32_t>& ATableauElements,
                                                                   TypeNatureApport ANature,
                                                                   const std::string& ALibelle, double AECTS,
                                                                   TypeOptionOperationTableau AOption) override;
  // A modification result under the subject table.
  [[nodiscard]] TRef<IResultat> ModifierMatieresDesLibelles(const std::vector<uint32_t>& ATableauMatieresAjoutees,
                                                            const std::vector<uint32_t>& ATableauMatieresEnlevees,
                                                            TypeGenreApport AGenre,
                                                            const std::vector<uint32_t>& ATableauLibelles,
                                                            TypeOptionOperationTableau AOption) override;
  // In one transaction. Refused from the network.
  void DupliquerLesMatieresDeLElementDuGenre(uint32_t ANumeroElementADupliquer, TypeGenreApport AGenre,
                                             uint32_t ANumeroNouvelElement) override;
  void ModifierNatureEtECTS(uint32_t ANumeroMatiereCursus, TypeNatureApport ANature, double AECTS) override;
  void ModifierQuotite(uint32_t ANumeroMatiereCursus, uint32_t ANumeroType, int32_t ADuree,
                       uint32_t& ANumeroCree) override;
  [[nodiscard]] TRef<IResultat> ModifierQuotitesPourTableau(const std::vector<uint32_t>& ATableauMatieresCursus,
                                                            uint32_t ANumeroType, int32_t ADuree,
                                                            TypeOptionOperationTableau AOption) override;
  // An empty text is refused (TResultatBaseModificationImpossible).
  [[nodiscard]] TRef<IResultat> ModifierTableauLibelles(const std::vector<uint32_t>& ATableauLibelles,
                                                        const std::string& ALibelle, TypeGenreApport AGenreApport,
                                                        TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierNaturePourTableau(const std::vector<uint32_t>& ATableauMatieresCursus,
                                                          TypeNatureApport ANature,
                                                          TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierECTSPourTableau(const std::vector<uint32_t>& ATableauMatieresCursus,
                                                        double AECTS, TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierECTSPourTableauLibelles(const std::vector<uint32_t>& ATableauLibelles,
                                                                double AECTS,
                                                                TypeOptionOperationTableau AOption) override;
  // In one transaction.
  void Supprimer(uint32_t ANumeroMatiereCursus) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauMatieresCursus,
                                                 TypeOptionOperationTableau AOption) override;
  // A label deleted takes the rows that still use it. ANombreEchecs: the rows the batch failed to delete, then the
  // rows still using each label left.
  void SupprimerMatieresPourTableau(const std::vector<uint32_t>& ATableauMatieresCursus,
                                    const std::vector<uint32_t>& ATableauLibelles, int32_t& ANombreEchecs,
                                    TypeOptionOperationTableau AOption) override;
  // The rows that could not be deleted (under the options that go on) are journaled.
  void SupprimerApportsDeLElementDuGenre(TypeGenreApport AGenre, uint32_t ANumeroElement,
                                         TypeOptionOperationTableau AOption) override;
  // Refused from the network.
  void SupprimerApportDeLElementDuGenreEtMatiere(uint32_t ANumeroElement, TypeGenreApport AGenre,
                                                 uint32_t ANumeroMatiere) override;
  // A deletion result under the subject table. Refused from the network.
  [[nodiscard]] TRef<IResultat> SupprimerApportsDeLElementDuGenreEtTableauMatieres(
      const std::vector<uint32_t>& ATableauMatieres, uint32_t ANumeroElement, TypeGenreApport AGenre,
      TypeOptionOperationTableau AOption) override;
  // In one transaction.
  void EnleverApportCursus(uint32_t ANumeroApportCursus) override;
  [[nodiscard]] TRef<IResultat> EnleverTableauApportsCursus(const std::vector<uint32_t>& ATableauApportsCursus,
                                                            TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  // The table of the genre's elements; TResultatBaseContexteIncorrect for another genre value.
  TXiClientServeur_* TableElement(TypeGenreApport AGenre) const;
  // EExceptionArticleInexistant unless the element exists.
  void VerifierElement(TypeGenreApport AGenre, uint32_t AElement) const;
  // The curricula the element belongs to: the curriculum itself, or those that contain the module.
  std::vector<uint32_t> CursusDeLElement(TypeGenreApport AGenre, uint32_t AElement) const;
  // TResultatBaseLibelleMatiereExisteDansCursus when a label of that text is used in one of the curricula.
  void VerifierRegleLibelle(const std::string& ALibelle, const std::vector<uint32_t>& ACursus) const;
  void RenommerLibelle(uint32_t ALibelle, const std::string& ATexte, TypeGenreApport AGenreApport);
  // The label with the rows that still use it.
  void SupprimerLibelle(uint32_t ALibelle);
  void SupprimerApportElementMatiere(uint32_t AElement, TypeGenreApport AGenre, uint32_t AMatiere);
};

}  // namespace korvo
