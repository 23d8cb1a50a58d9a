// TServiceCursus: the curriculum service. Its subjects go through the curriculum-subject service, its families
// through the family service. A copy is made whole (the curriculum under a free copy name, its modules, subjects and
// families) in a transaction of its own, or not at all; so is a deletion. From the network each operation needs the
// profile right it names. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServiceZK_Cursus.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

struct TypeCursus;

class TServiceCursus : public TServiceEntite, public virtual IServiceCursus {
  KORVO_CLASSE(TServiceCursus, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceCursus)
 public:
  using TServiceEntite::TServiceEntite;

  // The copy names: at most this many characters, drawn at most this many times.
  static constexpr int32_t kTailleNomCopie = 100;
  static constexpr int32_t kEssaisNomCopie = 50;

  void Creer(const std::string& ALibelle, const std::string& ACode, uint32_t& ANumeroCree) override;
  void AjouterModule(uint32_t ANumeroCursus, uint32_t ANumeroModule, uint32_t& ANumeroCree) override;
  [[nodiscard]] TRef<IResultat> AjouterModules(uint32_t ANumeroCursus, const std::vector<uint32_t>& ATableauModules,
                                               TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> AjouterModulesPourTableau(const std::vector<uint32_t>& ATableauCursus,
                                                          const std::vector<uint32_t>& ATableauModules,
                                                          TypeOptionOperationTableau AOption) override;
  void Dupliquer(uint32_t ANumeroCursusADupliquer, uint32_t& ANumeroCree) override;
  // Each curriculum copied in a transaction of its own: a failed one is listed, nothing of its copy left.
  [[nodiscard]] TRef<IResultat> DupliquerTableau(const std::vector<uint32_t>& ATableauCursus,
                                                 std::vector<uint32_t>& ACursusCrees,
                                                 TypeOptionOperationTableau AOption) override;
  void ModifierLibelle(uint32_t ANumeroCursus, const std::string& ALibelle) override;
  void ModifierCode(uint32_t ANumeroCursus, const std::string& ACode) override;
  void ModifierProprio(uint32_t ANumeroCursus, uint32_t ANumeroCopieUtilisateur) override;
  [[nodiscard]] TRef<IResultat> ModifierProprioTableau(const std::vector<uint32_t>& ATableauCursus,
                                                       uint32_t ANumeroCopieUtilisateur,
                                                       TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroCursus) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauCursus,
                                                 TypeOptionOperationTableau AOption) override;
  void EnleverModule(uint32_t ANumeroCursus, uint32_t ANumeroModule) override;
  [[nodiscard]] TRef<IResultat> EnleverTableauModules(uint32_t ANumeroCursus,
                                                      const std::vector<uint32_t>& ATableauModules,
                                                      TypeOptionOperationTableau AOption) override;
  // Each curriculum in a transaction of its own, the right to modify curricula checked for it; a subject deleted
  // for one curriculum is not asked again for the next.
  [[nodiscard]] TRef<IResultat> Enlever(const std::vector<uint32_t>& ATableauCursus,
                                        const std::vector<uint32_t>& ATableauModules,
                                        const std::vector<uint32_t>& ATableauMatieresCursus,
                                        const std::vector<uint32_t>& ATableauLibelles,
                                        TypeOptionOperationTableau AOption) override;

  // The label of a copy of the curriculum: the first candidate of the copy-name generator that no curriculum of its
  // code bears (the last drawn when the tries run out).
  std::string NomCopie(const TypeCursus& ACursus) const;

 protected:
  void DefinirProxies() override;

 private:
  uint32_t CreerCursus(const std::string& ALibelle, const std::string& ACode);
  uint32_t Copier(uint32_t ANumeroCursus);
  void ModifierTexte(uint32_t ANumeroCursus, std::string TypeCursus::*AChamp, const std::string& AValeur);
  void VerifierLibellesDuModule(uint32_t ANumeroCursus, uint32_t ANumeroModule) const;
};

}  // namespace korvo
